// Checks a number and makes the first number of a seeded batch, through the installed headers.
#include <diradez/rules.h>

#include <iostream>

int main() {
    const bool correct = diradez::checkNumber("A123456789") == diradez::Verdict::correct;
    std::cout << "A123456789 " << (correct ? "correct" : "wrong") << "\n";

    const diradez::GeneratorState taipeiMale{'A', *diradez::regionCodeOf("A"), 1, 0};
    diradez::RandomSource source;
    source.seed(1000);
    std::cout << diradez::drawBatchNumber(source, taipeiMale) << "\n";
}
