// A program that reaches the rules library only through the shared library.
#include <cstdio>

extern "C" int sharedIsCorrect(const char* text);

int main() {
    std::printf("A123456789 %d\nA123456788 %d\n", sharedIsCorrect("A123456789"), sharedIsCorrect("A123456788"));
}
