/*
 * Turns a JSON text with Italian keys into a Bench, and a Bench back into such a text. Reading
 * takes two passes: nlohmann's SAX parser first drives LineNotingReader, which builds the document
 * together with a map from value paths to lines, and BenchReader then checks that document field
 * by field and copies it into the Bench. Both passes report faults by line; the count lives in one
 * ReadHead, moved on by the iterators the parser reads through and consulted as values arrive.
 * Each pass stops at its first fault, and the second runs only when the first succeeds.
 * BenchFileText goes the other way, building an ordered document and dumping it.
 */
#include "workbench/bench_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "algebra/permutation_details.h"

using namespace algebra;

namespace workbench {

namespace {

using Json = nlohmann::ordered_json;

// A fault of the file: what is wrong with the value of key (empty for the
// file as a whole), read on line.
base::Fault FileFault(std::size_t line, std::string key, std::string problem)
{
    return base::Fault{std::move(problem), std::move(key), 0, line};
}

// How far the JSON lexer has read: the line it is on.
struct ReadHead {
    std::size_t Line = 1;
};

// Walks the text for nlohmann's lexer, counting lines as it goes, so that
// each value can be given the line it was read on.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The parser copies its iterators freely, so the count is kept behind a pointer that all
    // copies share; a count held in the iterator would stay behind in some copy. The head must
    // outlive the parse.
    CountingIterator(const char* at, ReadHead* head) : at_(at), head_(head) {}
    const char& operator*() const { return *at_; }
    CountingIterator& operator++()
    {
        // A newline is counted when it is stepped past, not when it is looked at. The input
        // iterator category obliges library code to advance one step at a time through here, so no
        // newline is skipped over.
        if (*at_ == '\n')
            ++head_->Line;
        ++at_;
        return *this;
    }
    // Only the position is compared: the end iterator is reached whatever the line count says.
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    ReadHead* head_;
};

// Builds the document and notes the line of every value, by its path
// ("/permutazioni/0/nome"); refuses a key given twice.
class LineNotingReader : public nlohmann::json_sax<Json> {
public:
    // The head has to be the one the iterators advance, and the text the one they walk: the first
    // gives the line of each event, the second lets parse_error recount from a byte position. Both
    // are held without copying.
    explicit LineNotingReader(const ReadHead& head, std::string_view text) : head_(head), text_(text) {}

    // Complete only when the parse returned true; after a fault it holds whatever had been placed
    // until then.
    Json Document;
    std::map<std::string, std::size_t> Lines;
    std::optional<base::Fault> Error;

    // Each scalar event ends in Place, which wraps the value in a Json and always lets the parse
    // go on. Returning false from an event is what makes the parser stop.
    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(number_integer_t value) override { return Place(value); }
    bool number_unsigned(number_unsigned_t value) override { return Place(value); }
    bool number_float(number_float_t value, const string_t&) override { return Place(value); }
    bool string(string_t& value) override { return Place(std::move(value)); }
    // JSON text has no binary values, so this only completes the interface.
    bool binary(binary_t&) override { return Place(nullptr); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override
    {
        // The parser announces keys only inside an object, so open_ is not empty here. An earlier
        // key is already in that object, since its value was placed before the next key arrived.
        // Without this test the assignment in Put would silently let the second value replace the
        // first.
        if (open_.back().Value->contains(key)) {
            Error = FileFault(head_.Line, key, "compare due volte");
            return false;
        }
        // Kept for the value that follows; a nested object may overwrite it, but the next key of
        // this object sets it again before it is needed.
        key_ = key;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override
    {
        // position counts from 1, the byte after the fault.
        const std::size_t at = std::min(position == 0 ? 0 : position - 1, text_.size());
        // Newlines before the fault, plus one. In a text of "{", a newline, two spaces and "x",
        // position 5 gives at = 4; the four bytes before it hold one newline, so the line is 2.
        const auto line = static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + at, '\n')) + 1;
        Error = FileFault(line, "", "il file non è JSON valido in UTF-8");
        return false;
    }

private:
    struct OpenValue {
        // Points into Document and stays valid while the value is open: a parent gains new
        // elements only after its open child has closed, so a reallocation can move closed
        // siblings but not a value still on the stack.
        Json* Value;
        std::string Path;
    };

    // Puts value where the document stands, returning where it went.
    std::pair<Json*, std::string> Put(Json value)
    {
        // Nothing is open, so this is the root value, whose path is the empty string. Faults about
        // the whole document or a missing top-level key look up that path.
        if (open_.empty()) {
            Document = std::move(value);
            Lines[""] = head_.Line;
            return {&Document, ""};
        }
        OpenValue& parent = open_.back();
        std::string path;
        Json* placed = nullptr;
        if (parent.Value->is_array()) {
            // The size before the insertion is the index the new element will have: with one
            // element already in "/permutazioni", the next is noted as "/permutazioni/1".
            path = parent.Path + "/" + std::to_string(parent.Value->size());
            parent.Value->push_back(std::move(value));
            placed = &parent.Value->back();
        } else {
            path = parent.Path + "/" + key_;
            placed = &((*parent.Value)[key_] = std::move(value));
        }
        // An object or array is noted when it opens, before its content is read, so its line is
        // that of its start and not of its closing bracket.
        Lines[path] = head_.Line;
        return {placed, path};
    }
    bool Place(Json value)
    {
        Put(std::move(value));
        return true;
    }
    bool Open(Json container)
    {
        // A bench file nests three deep: deeper is a mistake, and each
        // level would lengthen every path noted below it.
        if (open_.size() == MaxDepth) {
            Error = FileFault(head_.Line, key_, "troppe parentesi annidate");
            return false;
        }
        auto [placed, path] = Put(std::move(container));
        // From here until the matching Close, Put adds to this container and extends this path.
        open_.push_back({placed, std::move(path)});
        return true;
    }
    bool Close()
    {
        open_.pop_back();
        return true;
    }

    static constexpr std::size_t MaxDepth = 8;

    const ReadHead& head_;
    std::string_view text_;
    std::vector<OpenValue> open_;  // the objects and arrays being read, outermost first
    std::string key_;
};

// Reads the document's fields, naming the line and the field of the first
// fault; each function returns false once Error is set.
class BenchReader {
public:
    // Both arguments are kept by reference, so the LineNotingReader that owns them must live until
    // Read has returned.
    BenchReader(const Json& document, const std::map<std::string, std::size_t>& lines)
        : document_(document), lines_(lines)
    {
    }

    base::Outcome<Bench> Read();

private:
    std::size_t LineOf(const std::string& path) const
    {
        const auto found = lines_.find(path);
        return found == lines_.end() ? 1 : found->second;
    }
    bool Fail(const std::string& path, const std::string& field, std::string problem)
    {
        // The path chooses the line and the field is the name shown. For a missing key the path is
        // that of the enclosing object, as the key itself has no line.
        error_ = FileFault(LineOf(path), field, std::move(problem));
        return false;
    }
    // The object at path has only keys among allowed.
    bool OnlyKeys(const Json& object, const std::string& path, const std::set<std::string>& allowed)
    {
        // Needs an object, which is why callers run Object first. The fault is placed on the line
        // of the unknown key's own value.
        for (const auto& item : object.items())
            if (!allowed.contains(item.key()))
                return Fail(path + "/" + item.key(), item.key(), "campo sconosciuto");
        return true;
    }
    // object[key] as a text into out; missing, "" when optional.
    bool Text(const Json& object, const std::string& path, const std::string& key, std::string& out,
              bool required)
    {
        // A missing optional key leaves out untouched rather than clearing it; ReadChecks relies
        // on this for its default kind. The test must also come before object[key], since a const
        // Json may not be indexed by an absent key. A key given as null counts as present and
        // fails the string test.
        if (!object.contains(key)) {
            if (required)
                return Fail(path, key, "manca");
            return true;
        }
        const Json& value = object[key];
        if (!value.is_string())
            return Fail(path + "/" + key, key, "deve essere un testo");
        out = value.get<std::string>();
        return true;
    }
    // object[key], when given, as an array of objects (or of texts).
    const Json* List(const Json& object, const std::string& key, bool required)
    {
        // A null pointer has two meanings, absent or faulty, with error_ set in the second case.
        // For an optional list the callers tell them apart by asking whether the document contains
        // the key: absent is success, present but not a list is failure. Only top-level keys are
        // looked up, hence the path "/" + key.
        if (!object.contains(key)) {
            if (required)
                Fail("", key, "manca");
            return nullptr;
        }
        if (!object[key].is_array()) {
            Fail("/" + key, key, "deve essere un elenco [ ... ]");
            return nullptr;
        }
        return &object[key];
    }
    bool Object(const Json& value, const std::string& path, const std::string& key)
    {
        return value.is_object() || Fail(path, key, "ogni voce deve essere un oggetto { ... }");
    }

    bool ReadRows(Bench& bench);
    bool ReadTexts(const std::string& key, std::vector<std::string>& out);
    bool ReadPairs(Bench& bench);
    bool ReadEquations(Bench& bench);
    bool ReadChecks(Bench& bench);
    bool ReadK(const Json& object, const std::string& path, std::int64_t& k, bool required);

    const Json& document_;
    const std::map<std::string, std::size_t>& lines_;
    base::Fault error_;
};

base::Outcome<Bench> BenchReader::Read()
{
    if (!document_.is_object())
        return FileFault(1, "", "un banco è un oggetto JSON { ... }");
    Bench bench;
    // The lambda gives every check one way out, a false that leaves the fault in error_. Checks
    // run in the order written here, not in that of the file, so with several faults the one
    // reported need not be the topmost.
    const bool read = [&] {
        if (!OnlyKeys(document_, "",
                      {"versione", "convenzione", "permutazioni", "espressioni", "coniugio", "equazioni",
                       "grado", "generatori", "verifiche"}))
            return false;
        if (!document_.contains("versione"))
            return Fail("", "versione", "manca");
        const Json& version = document_["versione"];
        // The type is tested before get, so 1.0 or "1" is refused as well as any other number.
        if (!version.is_number_integer() || version.get<std::int64_t>() != 1)
            return Fail("/versione", "versione", "deve essere 1");
        if (document_.contains("convenzione")) {
            const Json& reading = document_["convenzione"];
            // A value that is not a text equals neither name and falls to the same fault. When the
            // key is absent, Reading keeps the value Bench gives it.
            if (reading == "destra-sinistra")
                bench.Reading = Permutation::Reading::RightToLeft;
            else if (reading == "sinistra-destra")
                bench.Reading = Permutation::Reading::LeftToRight;
            else
                return Fail("/convenzione", "convenzione",
                            "deve essere \"destra-sinistra\" o \"sinistra-destra\"");
        }
        if (document_.contains("grado")) {
            const Json& degree = document_["grado"];
            // An integer too large for 64 signed bits is stored unsigned and turns negative in
            // get, so the test against 0 refuses it too. Past this test the value lies between 0
            // and MaxDegree and fits the 32-bit read below.
            if (!degree.is_number_integer() || degree.get<std::int64_t>() < 0 ||
                degree.get<std::int64_t>() > MaxDegree)
                return Fail("/grado", "grado", "deve essere un intero da 0 a " + std::to_string(MaxDegree));
            bench.Degree = degree.get<std::int32_t>();
        }
        // The chain stops at the first false, so a later reader cannot overwrite error_.
        return ReadRows(bench) && ReadTexts("espressioni", bench.Expressions) && ReadPairs(bench) &&
               ReadEquations(bench) && ReadTexts("generatori", bench.Generators) && ReadChecks(bench);
    }();
    if (!read)
        return error_;
    return bench;
}

bool BenchReader::ReadRows(Bench& bench)
{
    // The one list that must be present, though it may be empty.
    const Json* rows = List(document_, "permutazioni", true);
    if (!rows)
        return false;
    if (rows->size() > MaxBenchRows)
        return Fail("/permutazioni/" + std::to_string(MaxBenchRows), "permutazioni",
                    "al massimo " + std::to_string(MaxBenchRows) + " permutazioni");
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::string path = "/permutazioni/" + std::to_string(i);
        const Json& row = (*rows)[i];
        // The entry is added before it is checked. A fault may leave it half filled, but Read then
        // returns the error and drops the whole bench.
        BenchRow& entry = bench.Rows.emplace_back();
        // The order matters: OnlyKeys and Text expect an object, and Object has to rule out
        // anything else first.
        if (!Object(row, path, "permutazioni") || !OnlyKeys(row, path, {"nome", "definizione"}) ||
            !Text(row, path, "nome", entry.Name, true) ||
            !Text(row, path, "definizione", entry.Definition, true))
            return false;
    }
    return true;
}

bool BenchReader::ReadTexts(const std::string& key, std::vector<std::string>& out)
{
    const Json* texts = List(document_, key, false);
    // True when the key is absent, which leaves out as it was; false when List has already set the
    // fault.
    if (!texts)
        return !document_.contains(key);
    for (std::size_t i = 0; i < texts->size(); ++i) {
        if (!(*texts)[i].is_string())
            return Fail("/" + key + "/" + std::to_string(i), key, "ogni voce deve essere un testo");
        out.push_back((*texts)[i].get<std::string>());
    }
    return true;
}

bool BenchReader::ReadPairs(Bench& bench)
{
    const Json* pairs = List(document_, "coniugio", false);
    if (!pairs)
        return !document_.contains("coniugio");
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        const std::string path = "/coniugio/" + std::to_string(i);
        const Json& pair = (*pairs)[i];
        ConjugacyPair& entry = bench.Conjugacy.emplace_back();
        if (!Object(pair, path, "coniugio") || !OnlyKeys(pair, path, {"x", "y"}) ||
            !Text(pair, path, "x", entry.X, true) || !Text(pair, path, "y", entry.Y, true))
            return false;
    }
    return true;
}

bool BenchReader::ReadEquations(Bench& bench)
{
    const Json* equations = List(document_, "equazioni", false);
    if (!equations)
        return !document_.contains("equazioni");
    for (std::size_t i = 0; i < equations->size(); ++i) {
        const std::string path = "/equazioni/" + std::to_string(i);
        const Json& equation = (*equations)[i];
        BenchEquation& entry = bench.Equations.emplace_back();
        std::string kind;
        // The allowed keys are the same for both kinds, so this test can come before the kind is
        // known; ReadChecks, whose keys differ by kind, has to do it the other way round.
        if (!Object(equation, path, "equazioni") || !OnlyKeys(equation, path, {"tipo", "p", "r", "q", "k"}) ||
            !Text(equation, path, "tipo", kind, true))
            return false;
        if (kind == "pxr=q")
            entry.Kind = BenchEquation::Kind::Product;
        else if (kind == "xk=q")
            entry.Kind = BenchEquation::Kind::Root;
        else
            return Fail(path + "/tipo", "tipo", "deve essere \"pxr=q\" o \"xk=q\"");
        // p and r may be missing in either kind, and then stay as BenchEquation made them; q must
        // be given.
        if (!Text(equation, path, "p", entry.P, false) || !Text(equation, path, "r", entry.R, false) ||
            !Text(equation, path, "q", entry.Q, true))
            return false;
        // Only a root needs its k, but a k given for a product must still be a valid integer.
        if (!ReadK(equation, path, entry.K, entry.Kind == BenchEquation::Kind::Root))
            return false;
    }
    return true;
}

bool BenchReader::ReadK(const Json& object, const std::string& path, std::int64_t& out, bool required)
{
    if (!object.contains("k"))
        return !required || Fail(path, "k", "manca");
    const Json& k = object["k"];
    // Non-negative numbers are stored unsigned, so 9223372036854775808, one above the signed
    // maximum, passes is_number_integer and would wrap to a negative in get. The second test
    // refuses it. Anything beyond 64 bits is stored as a float and fails the first.
    if (!k.is_number_integer() ||
        (k.is_number_unsigned() && k.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()))
        return Fail(path + "/k", "k", "deve essere un intero a 64 bit");
    out = k.get<std::int64_t>();
    return true;
}

// The kinds of check by their "tipo", a permutation's when it has none.
constexpr std::pair<std::string_view, CheckKind> CheckKinds[] = {
    {"permutazione", CheckKind::Permutation},
    {"ordine", CheckKind::Order},
    {"parita", CheckKind::Parity},
    {"tipo_ciclico", CheckKind::CycleType},
    {"coniugante", CheckKind::Conjugator},
    {"pxr=q", CheckKind::ProductEquation},
    {"xk=q", CheckKind::Root},
};

}  // namespace

// Searches the same table that ReadChecks uses for the opposite direction, so names written and
// names read cannot drift apart. A new kind needs a row there, a case in both switches and a
// mention in the fault text of ReadChecks. The final return covers a value with no row.
std::string_view CheckKindName(CheckKind kind)
{
    for (const auto& [name, value] : CheckKinds)
        if (value == kind)
            return name;
    return CheckKinds[0].first;
}

namespace {

bool BenchReader::ReadChecks(Bench& bench)
{
    const Json* checks = List(document_, "verifiche", false);
    if (!checks)
        return !document_.contains("verifiche");
    for (std::size_t i = 0; i < checks->size(); ++i) {
        const std::string path = "/verifiche/" + std::to_string(i);
        const Json& check = (*checks)[i];
        BenchCheck& entry = bench.Checks.emplace_back();
        // Stays in place when "tipo" is missing, as Text does not touch it then. BenchFileText
        // counts on this when it leaves out the "tipo" of a permutation check.
        std::string kind = "permutazione";
        if (!Object(check, path, "verifiche") || !Text(check, path, "tipo", kind, false))
            return false;
        const auto* found = std::find_if(std::begin(CheckKinds), std::end(CheckKinds),
                                         [&](const auto& known) { return known.first == kind; });
        if (found == std::end(CheckKinds))
            return Fail(path + "/tipo", "tipo",
                        "deve essere \"permutazione\", \"ordine\", \"parita\", \"tipo_ciclico\", "
                        "\"coniugante\", \"pxr=q\" o \"xk=q\"");
        entry.Kind = found->second;
        bool read = false;
        // The set of allowed keys depends on the kind, so unknown keys are looked for only here.
        // Each set lists "risposta" as well, although it is read once for all kinds after the
        // switch.
        switch (entry.Kind) {
        case CheckKind::Permutation:
            read = OnlyKeys(check, path, {"tipo", "compito", "risposta", "passaggi"}) &&
                   Text(check, path, "compito", entry.Task, true);
            // Guarded by read so that a fault in the trace cannot replace one already found in the
            // keys or the task.
            if (read && check.contains("passaggi")) {
                const Json& lines = check["passaggi"];
                if (!lines.is_array())
                    return Fail(path + "/passaggi", "passaggi", "deve essere un elenco [ ... ]");
                for (std::size_t line = 0; line < lines.size(); ++line) {
                    if (!lines[line].is_string())
                        return Fail(path + "/passaggi/" + std::to_string(line), "passaggi",
                                    "ogni voce deve essere un testo");
                    entry.Trace.push_back(lines[line].get<std::string>());
                }
            }
            break;
        case CheckKind::Order:
        case CheckKind::Parity:
        case CheckKind::CycleType:
            read = OnlyKeys(check, path, {"tipo", "compito", "risposta"}) &&
                   Text(check, path, "compito", entry.Task, true);
            break;
        case CheckKind::Conjugator:
            read = OnlyKeys(check, path, {"tipo", "x", "y", "risposta"}) &&
                   Text(check, path, "x", entry.X, true) && Text(check, path, "y", entry.Y, true);
            break;
        case CheckKind::ProductEquation:
            read = OnlyKeys(check, path, {"tipo", "p", "r", "q", "risposta"}) &&
                   Text(check, path, "p", entry.P, false) && Text(check, path, "r", entry.R, false) &&
                   Text(check, path, "q", entry.Q, true);
            break;
        case CheckKind::Root:
            read = OnlyKeys(check, path, {"tipo", "k", "q", "risposta"}) &&
                   Text(check, path, "q", entry.Q, true) && ReadK(check, path, entry.K, true);
            break;
        }
        // The answer has to be present but may be an empty text, since Text checks only for a
        // string.
        if (!read || !Text(check, path, "risposta", entry.Answer, true))
            return false;
    }
    return true;
}

}  // namespace

base::Outcome<Bench> ReadBenchFile(std::string_view text)
{
    ReadHead head;
    LineNotingReader reader(head, text);
    // The parse is strict by default: text left over after the root value is a fault too. Both
    // iterators get the same head, but only copies of the first one move it.
    const bool parsed = Json::sax_parse(CountingIterator(text.data(), &head),
                                        CountingIterator(text.data() + text.size(), &head), &reader);
    // A repeated key, excessive nesting and a syntax error each set Error before the parse stops;
    // the fallback covers a stop that left none.
    if (!parsed)
        return reader.Error.value_or(FileFault(head.Line, "", "il file non è JSON valido in UTF-8"));
    // The lines and the document belong to reader, which is still alive while the temporary
    // BenchReader runs and copies what it needs into the Bench.
    return BenchReader(reader.Document, reader.Lines).Read();
}

std::string TooLargeText()
{
    // Shifting by 20 divides by 1048576 and drops any remainder: a limit of 8388608 bytes would be
    // shown as 8.
    return "il file supera " + std::to_string(MaxBenchFileBytes >> 20) + " MiB";
}

std::string BenchFileText(const Bench& bench)
{
    // An ordered document keeps keys in the order they are first assigned, so the order of these
    // statements is the order in the file.
    Json file;
    file["versione"] = 1;
    file["convenzione"] =
        bench.Reading == Permutation::Reading::RightToLeft ? "destra-sinistra" : "sinistra-destra";
    // Set explicitly so that an empty list is written as [ ]. A key merely touched would be null,
    // which List refuses.
    file["permutazioni"] = Json::array();
    for (const BenchRow& row : bench.Rows)
        file["permutazioni"].push_back({{"nome", row.Name}, {"definizione", row.Definition}});
    file["espressioni"] = bench.Expressions;
    file["coniugio"] = Json::array();
    for (const ConjugacyPair& pair : bench.Conjugacy)
        file["coniugio"].push_back({{"x", pair.X}, {"y", pair.Y}});
    file["equazioni"] = Json::array();
    for (const BenchEquation& equation : bench.Equations) {
        // Only the fields of the equation's own kind are written: a product leaves out K, a root
        // leaves out P and R.
        if (equation.Kind == BenchEquation::Kind::Product)
            file["equazioni"].push_back(
                {{"tipo", "pxr=q"}, {"p", equation.P}, {"r", equation.R}, {"q", equation.Q}});
        else
            file["equazioni"].push_back({{"tipo", "xk=q"}, {"k", equation.K}, {"q", equation.Q}});
    }
    // Keeps the number within the range Read accepts: a Degree of -3 is written as 0.
    file["grado"] = std::clamp(bench.Degree, 0, MaxDegree);
    // Unlike the lists above, these two keys appear only when they have content; Read treats their
    // absence as an empty list.
    if (!bench.Generators.empty())
        file["generatori"] = bench.Generators;
    if (!bench.Checks.empty())
        file["verifiche"] = Json::array();
    for (const BenchCheck& check : bench.Checks) {
        Json entry;
        if (check.Kind != CheckKind::Permutation)
            entry["tipo"] = CheckKindName(check.Kind);
        switch (check.Kind) {
        case CheckKind::Permutation:
        case CheckKind::Order:
        case CheckKind::Parity:
        case CheckKind::CycleType:
            entry["compito"] = check.Task;
            if (!check.Trace.empty())
                entry["passaggi"] = check.Trace;
            break;
        case CheckKind::Conjugator:
            entry["x"] = check.X;
            entry["y"] = check.Y;
            break;
        case CheckKind::ProductEquation:
            entry["p"] = check.P;
            entry["r"] = check.R;
            entry["q"] = check.Q;
            break;
        case CheckKind::Root:
            entry["k"] = check.K;
            entry["q"] = check.Q;
            break;
        }
        entry["risposta"] = check.Answer;
        file["verifiche"].push_back(std::move(entry));
    }
    // Indents by two spaces and leaves non-ASCII letters unescaped. With the replace handler,
    // bytes that are not valid UTF-8 come out as the replacement character; the default handler
    // would throw, and nothing would be written.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace workbench
