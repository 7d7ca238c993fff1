// SPDX-FileCopyrightText: Корнемер developers
// SPDX-License-Identifier: MIT

// What the window must show after a press of its button, for the random
// test of the real program (random_window_test.py): reads the three field
// texts from standard input, each ended by a NUL byte, and prints
//   roots            or   fault KIND
//   KORNI1                (KIND as faultKindName writes it)
//   KORNI2
//   KORNI3
// so the test compares the window with the engine itself rather than with
// arithmetic of its own.

#include <iostream>
#include <iterator>
#include <string>

#include "calc/roots.h"

int main()
{
    std::string texts[3];
    for (std::string& text : texts) {
        if (!std::getline(std::cin, text, '\0')) {
            std::cerr << "roots_oracle: expected three NUL-ended texts on standard input\n";
            return 2;
        }
    }
    try {
        const calc::RootTexts roots = calc::calculateRoots(texts[0], texts[1], texts[2]);
        std::cout << "roots\n" << roots.firstRoot << '\n' << roots.secondRoot << '\n' << roots.message << '\n';
    } catch (const calc::CalcFault& fault) {
        std::cout << "fault " << calc::faultKindName(fault.kind()) << '\n';
    }
    return 0;
}
