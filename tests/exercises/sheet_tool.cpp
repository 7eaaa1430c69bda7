// Writes a sheet for the tests that check it with outside tools (pdflatex,
// an XML parser): sheet_tool FORMAT COUNT SEED [LEVEL [DEGREE [CONVENTION
// [KINDS]]]], CONVENTION being destra-sinistra or sinistra-destra; or
// one's own product in LaTeX: sheet_tool lavoro TEXT [DEGREE].

#include <cstdlib>
#include <iostream>
#include <string>

#include "exercises/product_work.h"
#include "exercises/sheet_output.h"

using namespace exercises;

int main(int argc, char** argv)
{
    if (argc >= 3 && std::string(argv[1]) == "lavoro") {
        const base::Outcome<std::string> work =
            WriteProductWork(argv[2], WorkFormat::Latex, argc > 3 ? std::atoi(argv[3]) : 0);
        if (!work) {
            std::cerr << work.Error().Message << "\n";
            return 2;
        }
        std::cout << *work;
        return 0;
    }
    if (argc < 4) {
        std::cerr << "uso: sheet_tool FORMATO QUANTI SEME [LIVELLO [GRADO [CONVENZIONE [TIPI]]]]\n";
        return 2;
    }
    const base::Outcome<Format> format = ReadFormat(argv[1]);
    if (!format) {
        std::cerr << format.Error().Message << "\n";
        return 2;
    }
    Options options;
    options.Count = std::strtoull(argv[2], nullptr, 10);
    options.Seed = std::strtoull(argv[3], nullptr, 10);
    if (argc > 4)
        options.Level = std::atoi(argv[4]);
    if (argc > 5)
        options.Degree = std::atoi(argv[5]);
    if (argc > 6 && std::string(argv[6]) == "sinistra-destra")
        options.Convention = algebra::Permutation::Reading::LeftToRight;
    if (argc > 7) {
        base::Outcome<std::vector<Kind>> kinds = ReadKinds(argv[7]);
        if (!kinds) {
            std::cerr << kinds.Error().Message << "\n";
            return 2;
        }
        options.Kinds = *kinds;
    }
    const base::Outcome<std::string> sheet = WriteSheet(options, *format);
    if (!sheet) {
        std::cerr << sheet.Error().Message << "\n";
        return 2;
    }
    std::cout << *sheet;
    return 0;
}
