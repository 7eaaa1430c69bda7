#include "diagram/label_estimate.h"

namespace diagram {

double EstimatedLabelEms(std::string_view text)
{
    double ems = 0;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c & 0xC0) == 0x80)
            continue;  // inside a character already counted
        if (c >= '0' && c <= '9')
            ems += 0.65;
        else if (c >= 'a' && c <= 'z' && c != 'm' && c != 'w')
            ems += 0.65;
        else if (c >= 'A' && c <= 'Z' && c != 'M' && c != 'W')
            ems += 0.8;
        else
            ems += 1;  // m, w, M, W, signs, and any other script, up to a CJK character's whole em
    }
    return ems;
}

}  // namespace diagram
