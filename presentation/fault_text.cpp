/*
 * Words a fault for people, turning its byte offset into a character count so that accented
 * letters don't shift the place shown. FaultText adds the place after the message; FileFaultText
 * puts line and field before it.
 */
#include "presentation/fault_text.h"

#include <algorithm>

namespace presentation {

std::size_t CharacterAt(std::string_view text, std::size_t offset)
{
    const std::size_t end = std::min(offset, text.size());
    // UTF-8 continuation bytes have the form 10xxxxxx and aren't counted. In "è)" the bracket is
    // at byte 2, and one counted byte before it gives character 2.
    return 1 + static_cast<std::size_t>(
                   std::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                                 [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PlaceText(const base::Fault& fault, std::string_view fieldText)
{
    std::string place = "(";
    if (!fault.Field.empty())
        place += fault.Field + ", ";
    if (fault.Line > 0)
        place += "riga " + std::to_string(fault.Line) + ", ";
    return place + "carattere " + std::to_string(CharacterAt(fieldText, fault.Position)) + ")";
}

std::string FaultText(const base::Fault& fault, std::string_view fieldText)
{
    return fault.Message + " " + PlaceText(fault, fieldText);
}

std::string FileFaultText(const base::Fault& fault)
{
    std::string text = "riga " + std::to_string(fault.Line == 0 ? 1 : fault.Line);
    if (!fault.Field.empty())
        text += ", campo \"" + fault.Field + "\"";
    return text + ": " + fault.Message;
}

}  // namespace presentation
