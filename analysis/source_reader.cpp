#include "analysis/source_reader.h"

#include <string_view>

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDelimiter(char c)
{
    return c == '(' || c == ')';
}
bool IsElementCharacter(char c)
{
    return !IsSeparator(c) && !IsDelimiter(c);
}

// Splits the text into tokens: "(", ")", an element (a run of element
// characters of any length), or the empty token at the end of the text.
class TTokenizer {
public:
    explicit TTokenizer(std::string_view text) : text_(text) {}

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

bool Refuse(const char* message)
{
    SetStatus(message);
    return false;
}

}  // namespace

bool OpenSourceCycle()
{
    if (Source.Count >= TCycleList::Capacity)
        return false;
    ++Source.Count;
    Source.Cycle(Source.Count).Count = 0;
    return true;
}

bool AddSourceElement(std::string_view value)
{
    TCycle& cycle = Source.Cycle(Source.Count);
    if (cycle.Count >= TCycle::Capacity)
        return false;
    ++cycle.Count;
    cycle.Item(cycle.Count).Assign(value);
    return true;
}

bool ParseSource(const std::string& text)
{
    TTokenizer tokenizer(text);
    bool insideGroup = false;
    for (;;) {
        const std::string_view token = tokenizer.NextToken();
        if (!insideGroup) {
            if (token.empty())
                return true;
            if (token != "(")
                return Refuse("Manca una parentesi aperta");
            if (!OpenSourceCycle())
                return Refuse("Troppe permutazioni");
            insideGroup = true;
        } else if (token.empty()) {
            return Refuse("Manca una parentesi chiusa");
        } else if (token == "(") {
            return Refuse("Esiste una parentesi nidificata");
        } else if (token == ")") {
            insideGroup = false;
        } else {
            // The count is tested before the length: a 31st element is
            // refused for the count whatever its length.
            if (!AddSourceElement(token))
                return Refuse("Una o piu' permutazioni contiene troppi elementi");
            if (token.size() > TElement::Capacity)
                return Refuse("Gli elementi sono troppo lunghi");
        }
    }
}
