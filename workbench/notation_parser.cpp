/*
 * Reads an expression in one pass from left to right and writes it as postfix steps, with a stack
 * of frames in place of recursion for nested brackets. Run looks at the next character and either
 * handles an operator or bracket itself or calls the reader for a cycle, one-line bracket or name,
 * which pushes one value step. FinishFactor must follow each complete factor, closing brackets
 * included: it adds the Power, then the Product that joins the factor to those before it. The
 * position, the result and the fault are shared by these methods; one that returns false has left
 * its fault in error_, which Run returns. CheckRowName stands apart and applies the rules for
 * names to a whole string.
 */
#include "workbench/notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <unordered_set>

#include "workbench/notation_characters.h"

namespace workbench {

namespace {

// ASCII blanks only: a no-break space is not skipped between terms.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The ASCII part of the rule for names; ReadName and CheckRowName decode the other letters and ask
// IsNameLetter.
bool IsNameChar(char c)
{
    return IsAsciiLetter(c) || IsDigit(c) || c == '_';
}

constexpr std::string_view NotUtf8 = "Carattere non valido: il testo non è in UTF-8";

// Why a term cannot start with character, the one at text[at]: what to
// type instead for a look-alike of an operator, else what a term starts
// with. The character is quoted whole, never half a UTF-8 sequence.
std::string UnexpectedAtTerm(std::string_view text, std::size_t at, DecodedCharacter character)
{
    // The length comes from decoding at this same position, which is what keeps the quotation to
    // whole characters.
    const std::string_view shown = text.substr(at, character.Length);
    if (const std::string_view hint = LookAlikeHint(character.CodePoint); !hint.empty())
        return "Carattere «" + std::string(shown) + "» non ammesso: " + std::string(hint);
    std::string message = "Atteso un nome, un ciclo o una parentesi quadra";
    // A control or invisible character is left out of the message, which then says only what was
    // expected.
    if (IsQuotable(character.CodePoint))
        message += ", non '" + std::string(shown) + "'";
    return message;
}

// What a byte says of the end of an element: it ends it, it may start a
// character that does (· and the superscripts), or neither. A table, since
// every byte of every element is looked up.
enum class EndKind : std::uint8_t { Never, Always, Maybe };
// Value-initialising the table makes each entry Never, the enumerator with value 0, so just the
// exceptions are set below.
constexpr std::array<EndKind, 256> ElementEnds = [] {
    std::array<EndKind, 256> ends{};
    for (const unsigned char c : {' ', '\t', '\n', '\r', '(', ')', ',', '[', ']', '^', '*'})
        ends[c] = EndKind::Always;
    // C2 leads · ¹ ² ³ and E2 leads ⁻ and the other superscript digits, but both lead many other
    // characters too, so EndsElement has to look further.
    ends[0xC2] = EndKind::Maybe;
    ends[0xE2] = EndKind::Maybe;
    return ends;
}();

// Cycles shorter than this are checked for a repeated element by comparing
// with each element before; longer ones through a hash set.
constexpr std::size_t ShortCycle = 16;

// Good for one Run, which moves the result out. It keeps a view of the text, so the caller's bytes
// must last until Run returns; the result has its own copy.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    base::Outcome<ParsedExpression> Run();

private:
    // An open '[' that groups: where it stands, how many terms the product
    // being read inside it has so far, and whether a ',' made it a
    // commutator.
    struct Frame {
        std::uint32_t Open = 0;
        // Counts within the current operand: the comma of a commutator sets it back to 0.
        std::uint32_t Terms = 0;
        bool Comma = false;
    };

    // Checks the bounds itself, whereas AtSuperscript and EndsElement read text_[pos_] at once and
    // need pos_ to be before the end.
    bool AtMiddleDot() const
    {
        return pos_ + 1 < text_.size() && text_[pos_] == '\xC2' && text_[pos_ + 1] == '\xB7';
    }
    // The character at pos_ when it is a superscript (⁻ or a digit).
    std::optional<DecodedCharacter> AtSuperscript() const
    {
        // Each starts with one of these two bytes: ¹ ² ³ in Latin-1, the
        // others at U+2070.
        if (text_[pos_] != '\xC2' && text_[pos_] != '\xE2')
            return std::nullopt;
        const std::optional<DecodedCharacter> character = DecodeCharacter(text_, pos_);
        if (character && IsSuperscript(character->CodePoint))
            return character;
        return std::nullopt;
    }
    bool EndsElement() const
    {
        switch (ElementEnds[static_cast<unsigned char>(text_[pos_])]) {
        case EndKind::Never:
            return false;
        case EndKind::Always:
            return true;
        case EndKind::Maybe:
            break;
        }
        return AtMiddleDot() || AtSuperscript();
    }
    void SkipBlanks()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
    }
    // The narrowing loses nothing, as Run refuses texts over MaxExpressionBytes before it reads
    // them.
    std::uint32_t Here() const { return static_cast<std::uint32_t>(pos_); }
    void Push(NotationStep step) { out_.Steps.push_back(step); }
    // Returns false so that a reader can record its fault and give up in a single return
    // statement.
    bool Fail(std::string message, std::size_t position)
    {
        error_ = base::Fault{std::move(message), {}, position};
        return false;
    }

    bool ReadCycle();
    bool IsOneLine() const;
    bool ReadOneLine();
    bool ReadName();
    bool FinishFactor();
    bool ReadExponent(std::int64_t& exponent);
    bool ReadSuperscriptExponent(std::int64_t& exponent);

    std::string_view text_;
    std::size_t pos_ = 0;
    ParsedExpression out_;
    // The first frame is the whole text and is never popped, a ']' being refused when it is the
    // only one, so back() is valid throughout Run.
    std::vector<Frame> frames_;
    base::Fault error_;
};

base::Outcome<ParsedExpression> Parser::Run()
{
    // Comes before the copy and the parse, and so bounds both the work and the positions, which
    // are kept in 32 bits.
    if (text_.size() > MaxExpressionBytes)
        return base::Fault{"Espressione troppo lunga: al massimo " + std::to_string(MaxExpressionBytes) +
                               " byte",
                           {},
                           MaxExpressionBytes};
    // The copy has the same offsets as text_, so positions and spans taken while reading one hold
    // for the other.
    out_.Text = std::string(text_);
    frames_.push_back({});  // the whole text
    // True from a product sign until the next term starts; operatorAt remembers the sign, so that
    // a missing term is reported there and not where the text goes on.
    bool awaitingTerm = false;
    std::size_t operatorAt = 0;
    while (true) {
        SkipBlanks();
        if (pos_ == text_.size())
            break;
        const char c = text_[pos_];
        // Refers into frames_, so it dangles after a push_back or pop_back: the branches that do
        // either use it no further, and FinishFactor fetches the frame again.
        Frame& frame = frames_.back();
        // A product sign is checked but pushes no step. FinishFactor adds products by counting
        // terms, so "a*b" and "a b" give the same steps.
        if (c == '*' || AtMiddleDot()) {
            if (frame.Terms == 0 || awaitingTerm)
                return base::Fault{"Manca un termine prima del segno di prodotto", {}, pos_};
            awaitingTerm = true;
            operatorAt = pos_;
            pos_ += c == '*' ? 1 : 2;
            continue;
        }
        // For "[a*]" or "[a*, b]"; the sign at the very end of the text is caught after the loop.
        if (awaitingTerm && (c == ']' || c == ','))
            return base::Fault{"Manca un termine dopo il segno di prodotto", {}, operatorAt};
        if (c == ']') {
            if (frames_.size() == 1)
                return base::Fault{"Parentesi quadra chiusa senza essere aperta", {}, pos_};
            if (frame.Terms == 0) {
                if (frame.Comma)
                    return base::Fault{"Manca il secondo termine del commutatore", {}, pos_};
                return base::Fault{"Parentesi quadre vuote", {}, frame.Open};
            }
            // The steps of both operands are already out, so "[a, b]" gives a, b, Commutator. A
            // bracket without a comma adds no step: the postfix order already holds its grouping.
            if (frame.Comma)
                Push({.Kind = NotationStep::Kind::Commutator, .Position = frame.Open});
            // Popped before FinishFactor, so that the closed bracket counts as one term of the
            // product around it and takes the exponent that follows it.
            frames_.pop_back();
            ++pos_;
            if (!FinishFactor())
                return error_;
            continue;
        }
        if (c == ',') {
            if (frames_.size() == 1)
                return base::Fault{
                    "Virgola fuori posto: separa i due termini di un commutatore [x, y]", {}, pos_};
            if (frame.Comma)
                return base::Fault{"Un commutatore [x, y] ha due soli termini", {}, pos_};
            if (frame.Terms == 0)
                return base::Fault{"Manca il primo termine del commutatore", {}, pos_};
            // A count back at 0 keeps the second operand's first factor from being multiplied into
            // the first operand: "[a b, c]" gives a, b, Product, c, Commutator.
            frame.Comma = true;
            frame.Terms = 0;
            ++pos_;
            continue;
        }
        if (c == ')')
            return base::Fault{"Parentesi tonda chiusa senza essere aperta", {}, pos_};
        // FinishFactor takes the exponent after a factor, so one met here has no base. That
        // includes a second exponent: "a^2^3" is refused at the second '^'.
        if (c == '^' || AtSuperscript())
            return base::Fault{"Manca la base della potenza", {}, pos_};
        // An opening bracket counts as the awaited term; if it proves empty, its own frame reports
        // that.
        awaitingTerm = false;
        // Asked before a frame is opened, because the same '[' starts both forms: "[2 1 3]" is
        // read whole by ReadOneLine, "[a, b]" is read by this loop.
        if (c == '[' && !IsOneLine()) {
            frames_.push_back({Here(), 0, false});
            ++pos_;
            continue;
        }
        // The chain settles ASCII first and decodes only what is left, so the last two refusals
        // tell bytes that are not UTF-8 from a real character out of place.
        bool read = false;
        if (c == '(')
            read = ReadCycle();
        else if (c == '[')
            read = ReadOneLine();
        else if (IsAsciiLetter(c))
            read = ReadName();
        else if (const std::optional<DecodedCharacter> character = DecodeCharacter(text_, pos_); !character)
            return base::Fault{std::string(NotUtf8), {}, pos_};
        else if (IsNameLetter(character->CodePoint))
            read = ReadName();
        else
            return base::Fault{UnexpectedAtTerm(text_, pos_, *character), {}, pos_};
        if (!read || !FinishFactor())
            return error_;
    }
    // The order picks the message: for "[a*" the missing term is reported before the missing
    // bracket. An unclosed bracket is reported at the innermost one still open.
    if (awaitingTerm)
        return base::Fault{"Manca un termine dopo il segno di prodotto", {}, operatorAt};
    if (frames_.size() > 1)
        return base::Fault{"Manca la parentesi quadra di chiusura", {}, frames_.back().Open};
    if (frames_.back().Terms == 0)
        return base::Fault{"Espressione vuota", {}, 0};
    return std::move(out_);
}

// After a factor: its exponent, if any, then its place in the product.
bool Parser::FinishFactor()
{
    // Blanks before an exponent do not part it from its base: "a ^ 2" and "a ²" are powers.
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == '^') {
        const std::uint32_t caret = Here();
        ++pos_;
        std::int64_t exponent = 0;
        if (!ReadExponent(exponent))
            return false;
        // Pushed before the Product below, which makes a power bind tighter than a product: "a
        // b^2" gives a, b, Power 2, Product.
        Push({.Kind = NotationStep::Kind::Power, .Position = caret, .Exponent = exponent});
    } else if (pos_ < text_.size() && AtSuperscript()) {
        const std::uint32_t start = Here();
        std::int64_t exponent = 0;
        if (!ReadSuperscriptExponent(exponent))
            return false;
        Push({.Kind = NotationStep::Kind::Power, .Position = start, .Exponent = exponent});
    }
    Frame& frame = frames_.back();
    // The first term just stays on the evaluator's stack; each later one is joined to the product
    // so far, so "a b c" gives a, b, Product, c, Product. A frame's operand thus always leaves a
    // single value.
    if (++frame.Terms > 1)
        Push({.Kind = NotationStep::Kind::Product, .Position = Here()});
    return true;
}

// An optionally signed decimal integer, optionally in parentheses: "^-1",
// "^(-1)".
bool Parser::ReadExponent(std::int64_t& exponent)
{
    // The caller has already stepped past the '^'.
    const std::size_t caret = pos_ - 1;
    SkipBlanks();
    const bool parenthesised = pos_ < text_.size() && text_[pos_] == '(';
    if (parenthesised) {
        ++pos_;
        SkipBlanks();
    }
    const std::size_t start = pos_;
    if (pos_ < text_.size() && (text_[pos_] == '-' || text_[pos_] == '+'))
        ++pos_;
    const std::size_t digits = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_]))
        ++pos_;
    // Without this, "a^−1" with a typographic minus would be told that the exponent is missing,
    // though the user sees one.
    if (pos_ == digits && pos_ < text_.size()) {
        // A dash that is not '-', as a word processor writes it.
        const std::optional<DecodedCharacter> character = DecodeCharacter(text_, pos_);
        if (character && !LookAlikeHint(character->CodePoint).empty())
            return Fail(UnexpectedAtTerm(text_, pos_, *character), pos_);
    }
    if (pos_ == digits)
        return Fail("Manca l'esponente dopo ^: un intero come 2 o -1", caret);
    // from_chars takes '-' but not '+'.
    const char* first = text_.data() + (text_[start] == '+' ? start + 1 : start);
    // A digit has been read, so the range is not empty. 9223372036854775807 fits, while one more
    // is reported as out of range; the negative side goes one further.
    const auto [end, fault] = std::from_chars(first, text_.data() + pos_, exponent);
    if (fault != std::errc() || end != text_.data() + pos_)
        return Fail("Esponente fuori dagli interi a 64 bit", start);
    if (parenthesised) {
        SkipBlanks();
        if (pos_ == text_.size() || text_[pos_] != ')')
            return Fail("Manca la parentesi tonda che chiude l'esponente", start - 1);
        ++pos_;
    }
    return true;
}

// A superscript exponent: an optional ⁻, then superscript digits, as in
// a⁻¹ or σ¹⁰.
bool Parser::ReadSuperscriptExponent(std::int64_t& exponent)
{
    const std::size_t start = pos_;
    std::string digits;
    // Dereferenced without a test below: FinishFactor calls this only after AtSuperscript has
    // found a character here.
    std::optional<DecodedCharacter> character = AtSuperscript();
    if (character->CodePoint == SuperscriptMinus) {
        digits += '-';
        pos_ += character->Length;
    }
    // A ⁻ after the start is no digit and ends the exponent: "a⁻¹⁻²" reads -1 here, and Run then
    // refuses the second ⁻ for want of a base.
    while (pos_ < text_.size() && (character = AtSuperscript())) {
        const std::optional<int> digit = SuperscriptDigit(character->CodePoint);
        if (!digit)
            break;
        // Rewritten in ASCII so that from_chars can do the conversion and the range check: ⁻¹⁰
        // becomes "-10".
        digits += static_cast<char>('0' + *digit);
        pos_ += character->Length;
    }
    if (digits.empty() || digits == "-")
        return Fail("Manca l'esponente in apice dopo ⁻: un intero come ⁻¹", start);
    const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (fault != std::errc() || end != digits.data() + digits.size())
        return Fail("Esponente fuori dagli interi a 64 bit", start);
    return true;
}

// Elements are kept as spans of the text and not looked up in a bench. "()" is accepted and gives
// a Cycle step with Count 0.
bool Parser::ReadCycle()
{
    const std::uint32_t open = Here();
    ++pos_;
    // All cycles share one Elements list, so this cycle's part starts at the present end and is
    // described by first and count.
    const auto first = static_cast<std::uint32_t>(out_.Elements.size());
    std::unordered_set<std::string_view> seen;
    // True only right after an element: "(,1)" and "(1,,2)" are refused, while "(1 2)" and the
    // trailing comma of "(1,)" pass.
    bool commaAllowed = false;
    while (true) {
        SkipBlanks();
        if (pos_ == text_.size())
            return Fail("Manca la parentesi tonda che chiude il ciclo", open);
        const char c = text_[pos_];
        if (c == ')') {
            ++pos_;
            break;
        }
        if (c == ',') {
            if (!commaAllowed)
                return Fail("Virgola fuori posto nel ciclo", pos_);
            commaAllowed = false;
            ++pos_;
            continue;
        }
        if (c == '(')
            return Fail("Un ciclo non può contenere un'altra parentesi tonda", pos_);
        // Blanks, commas and parentheses are dealt with above, so this is '[', ']', '^', '*', '·'
        // or a superscript. Each is ASCII or was just recognised by its bytes, so decoding yields
        // a character. Refusing it here also means that the scan below takes at least one byte.
        if (EndsElement())
            return Fail("Carattere '" +
                            std::string(text_.substr(pos_, DecodeCharacter(text_, pos_)->Length)) +
                            "' non ammesso in un ciclo",
                        pos_);
        const std::size_t start = pos_;
        // Steps by bytes, not characters: C2 and E2 cannot be continuation bytes, so the middle of
        // a character is never taken for the start of a superscript or '·'.
        while (pos_ < text_.size() && !EndsElement())
            ++pos_;
        const std::string_view element = text_.substr(start, pos_ - start);
        if (element.size() > MaxElementBytes)
            return Fail("Elemento troppo lungo: al massimo " + std::to_string(MaxElementBytes) + " byte",
                        start);
        // Short cycles, the usual ones, are searched in place; a longer one
        // moves to a hash set once.
        const std::span<const TextSpan> before(out_.Elements.data() + first, out_.Elements.size() - first);
        bool repeated = false;
        if (before.size() < ShortCycle) {
            repeated = std::any_of(before.begin(), before.end(), [&](TextSpan span) {
                return text_.substr(span.Start, span.Length) == element;
            });
        } else {
            // Happens at the 17th element, when the 16 before it are loaded; from then on each
            // insert both tests the new element and records it. The set views the caller's text,
            // so growth of Elements does not disturb it.
            if (before.size() == ShortCycle)
                for (const TextSpan span : before)
                    seen.insert(text_.substr(span.Start, span.Length));
            repeated = !seen.insert(element).second;
        }
        if (repeated)
            return Fail("L'elemento " + std::string(element) + " compare due volte nello stesso ciclo",
                        start);
        // Refuses the 257th element, with 256 before it.
        if (before.size() + 1 > MaxBenchPoints)
            return Fail("Ciclo troppo lungo: al massimo " + std::to_string(MaxBenchPoints) + " elementi",
                        start);
        // May move the list's storage, so before must not be read after this.
        out_.Elements.push_back(
            {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(element.size())});
        commaAllowed = true;
    }
    const auto count = static_cast<std::uint32_t>(out_.Elements.size()) - first;
    Push({.Kind = NotationStep::Kind::Cycle, .Position = open, .First = first, .Count = count});
    return true;
}

// True when the bracket at pos_ holds integers only, at least one: then it
// is one-line notation, otherwise it groups.
bool Parser::IsOneLine() const
{
    // Looks ahead without moving pos_. "[]" and "[,]" hold no integer and so count as groups, for
    // Run to refuse with its own messages. The scan stops at the next '[' at the latest, so nested
    // brackets are not scanned over and over.
    bool integers = false;
    for (std::size_t at = pos_ + 1; at < text_.size();) {
        const char c = text_[at];
        if (IsBlank(c) || c == ',') {
            ++at;
        } else if (c == ']') {
            return integers;
        } else if (IsDigit(c)) {
            while (at < text_.size() && IsDigit(text_[at]))
                ++at;
            // A number must end at a blank, ',' or ']': "[2a]" is not one-line notation.
            if (at < text_.size() && !IsBlank(text_[at]) && text_[at] != ',' && text_[at] != ']')
                return false;
            integers = true;
        } else {
            return false;
        }
    }
    // The text ended before a ']'; Run takes the bracket as a group.
    return false;
}

// Needs IsOneLine to have said yes: that guarantees a closing ']' with nothing but digits, blanks
// and commas before it, which is why the loops below test no end of text.
bool Parser::ReadOneLine()
{
    const std::uint32_t open = Here();
    ++pos_;
    std::vector<std::uint32_t> starts;
    const auto first = static_cast<std::uint32_t>(out_.Images.size());
    while (true) {
        while (IsBlank(text_[pos_]) || text_[pos_] == ',')
            ++pos_;
        if (text_[pos_] == ']')
            break;
        const std::size_t start = pos_;
        while (IsDigit(text_[pos_]))
            ++pos_;
        // Leading zeros aside, more than three digits is more than 256.
        std::size_t significant = start;
        // Leaves the last digit in place, so "000" becomes "0" and is refused below as out of
        // range, and "0012" becomes 12.
        while (significant + 1 < pos_ && text_[significant] == '0')
            ++significant;
        // Stands for a number of four or more significant digits, which is not converted and so
        // cannot overflow. It exceeds the largest n allowed, so the range check refuses it.
        std::uint32_t value = 1000;
        if (pos_ - significant <= 3)
            std::from_chars(text_.data() + significant, text_.data() + pos_, value);
        out_.Images.push_back(value);
        starts.push_back(static_cast<std::uint32_t>(start));
    }
    ++pos_;
    const std::size_t n = starts.size();
    // Checked before the values, and reported at the first number too many.
    if (n > MaxBenchPoints)
        return Fail("Notazione su una riga troppo lunga: al massimo " + std::to_string(MaxBenchPoints) +
                        " numeri",
                    starts[MaxBenchPoints]);
    // Indexed by the image itself, so place 0 goes unused. n images, all from 1 to n and none
    // repeated, must be a permutation: "[2 1 2]" fails at its last number, "[2 1 3]" passes.
    std::vector<bool> taken(n + 1, false);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t value = out_.Images[first + i];
        if (value < 1 || value > n)
            return Fail("Nella notazione su una riga di " + std::to_string(n) +
                            (n == 1 ? " numero" : " numeri") + " ogni immagine va da 1 a " +
                            std::to_string(n),
                        starts[i]);
        if (taken[value])
            return Fail("Il numero " + std::to_string(value) +
                            " compare due volte nella notazione su una riga",
                        starts[i]);
        taken[value] = true;
    }
    Push({.Kind = NotationStep::Kind::OneLine,
          .Position = open,
          .First = first,
          .Count = static_cast<std::uint32_t>(n)});
    return true;
}

// Called at a letter, so the name is never empty. A superscript is not a letter and ends it: "σ²"
// is the name σ with an exponent, but "a2" is one name.
bool Parser::ReadName()
{
    const std::uint32_t start = Here();
    while (pos_ < text_.size()) {
        if (IsNameChar(text_[pos_])) {
            ++pos_;
            continue;
        }
        // An ASCII byte here has already failed IsNameChar and needs no decoding. Bytes that are
        // not UTF-8 end the name as well, and Run refuses them on its next turn.
        const std::optional<DecodedCharacter> character =
            static_cast<unsigned char>(text_[pos_]) < 0x80 ? std::nullopt : DecodeCharacter(text_, pos_);
        if (!character || !IsNameLetter(character->CodePoint))
            break;
        pos_ += character->Length;
    }
    const std::uint32_t length = Here() - start;
    if (length > MaxElementBytes)
        return Fail("Nome troppo lungo: al massimo " + std::to_string(MaxElementBytes) + " byte", start);
    // Compared with the whole name, so "id2" is an ordinary name. CheckRowName refuses "id", which
    // keeps a row from being hidden by the identity.
    if (text_.substr(start, length) == "id")
        Push({.Kind = NotationStep::Kind::Identity, .Position = start});
    else
        Push({.Kind = NotationStep::Kind::Name, .Position = start, .First = start, .Count = length});
    return true;
}

}  // namespace

base::Outcome<ParsedExpression> ParseNotation(std::string_view text)
{
    return Parser(text).Run();
}

// Keeps to the same rules as ReadName, so that a name accepted here is read in an expression as
// one Name step. The characters are checked before the length, so a name with both faults is
// reported for its character.
base::Outcome<void> CheckRowName(std::string_view name)
{
    if (name.empty())
        return base::Fault{"Nome vuoto", {}, 0};
    for (std::size_t i = 0; i < name.size();) {
        const std::optional<DecodedCharacter> character = DecodeCharacter(name, i);
        if (!character)
            return base::Fault{std::string(NotUtf8), {}, i};
        const char32_t c = character->CodePoint;
        if (i == 0 && !IsNameLetter(c))
            return base::Fault{"Un nome comincia con una lettera", {}, 0};
        // The test for ASCII must come before the cast: narrowed to a byte, ≡ (U+2261) would
        // become 0x61 and pass as 'a'.
        if (!IsNameLetter(c) && !(c < 0x80 && IsNameChar(static_cast<char>(c))))
            return base::Fault{"Un nome ha solo lettere, cifre e _", {}, i};
        i += character->Length;
    }
    // The limit is in bytes, not characters: 15 Greek letters of two bytes each fill it.
    if (name.size() > MaxElementBytes)
        return base::Fault{
            "Nome troppo lungo: al massimo " + std::to_string(MaxElementBytes) + " byte", {}, 0};
    if (name == "id")
        return base::Fault{"Il nome id è l'identità: scegline un altro", {}, 0};
    return {};
}

}  // namespace workbench
