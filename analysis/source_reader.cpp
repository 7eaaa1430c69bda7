#include "analysis/source_reader.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/messages.h"

namespace analysis {

namespace {

// What each byte is to the reader: a separator (blank or tab), a
// delimiter ("(" or ")"), or part of an element; one look-up per byte.
enum ByteKind : std::uint8_t { ElementByte, SeparatorByte, DelimiterByte };

constexpr std::array<ByteKind, 256> ByteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    kinds[' '] = kinds['\t'] = SeparatorByte;
    kinds['('] = kinds[')'] = DelimiterByte;
    return kinds;
}();

ByteKind KindOf(char c)
{
    return ByteKinds[static_cast<unsigned char>(c)];
}

bool IsSeparator(char c)
{
    return KindOf(c) == SeparatorByte;
}
bool IsElementCharacter(char c)
{
    return KindOf(c) == ElementByte;
}

// Splits the text into tokens: "(", ")", an element (a run of element
// characters of any length), or the empty token at the end of the text.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

    std::string_view NextToken()
    {
        while (position_ < text_.size() && IsSeparator(text_[position_]))
            ++position_;
        const std::size_t start = position_;
        while (position_ < text_.size() && IsElementCharacter(text_[position_]))
            ++position_;
        if (position_ == start && position_ < text_.size())
            ++position_;  // a delimiter is a token of its own
        return text_.substr(start, position_ - start);
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

bool Refuse(ResultView& view, std::string_view message)
{
    view.SetStatus(std::string(message));
    return false;
}

// Adds an empty cycle to Source; false when Source is full.
bool OpenSourceCycle(TCycleList& Source)
{
    if (Source.Count >= TCycleList::Capacity)
        return false;
    ++Source.Count;
    Source.Cycle(Source.Count).Count = 0;
    return true;
}

// Appends value to the last cycle of Source, cut to an element's 30
// characters; false when that cycle is full.
bool AddSourceElement(TCycleList& Source, std::string_view value)
{
    TCycle& cycle = Source.Cycle(Source.Count);
    if (cycle.Count >= TCycle::Capacity)
        return false;
    ++cycle.Count;
    cycle.Item(cycle.Count).Assign(value);
    return true;
}

}  // namespace

bool ParseSource(ResultView& view, std::string_view text, TCycleList& Source)
{
    Tokenizer tokenizer(text);
    bool insideGroup = false;
    for (;;) {
        const std::string_view token = tokenizer.NextToken();
        if (!insideGroup) {
            if (token.empty())
                return true;
            if (token != "(")
                return Refuse(view, Messages::MissingOpening);
            if (!OpenSourceCycle(Source))
                return Refuse(view, Messages::TooManyGroups);
            insideGroup = true;
        } else if (token.empty()) {
            return Refuse(view, Messages::MissingClosing);
        } else if (token == "(") {
            return Refuse(view, Messages::NestedGroup);
        } else if (token == ")") {
            insideGroup = false;
        } else {
            // The count is tested before the length: a 31st element is
            // refused for the count whatever its length.
            if (!AddSourceElement(Source, token))
                return Refuse(view, Messages::TooManyElements);
            if (token.size() > TElement::Capacity)
                return Refuse(view, Messages::ElementTooLong);
        }
    }
}

}  // namespace analysis
