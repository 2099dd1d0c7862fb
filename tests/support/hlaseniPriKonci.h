#pragma once

#include <string>

// For death tests of code that ends the program itself: from now on the
// card faces opened are recorded, and at exit stderr gets one line
//   chyba.txt=[<what it holds, or NONE>] tvare=<distinct faces opened> posledni=<last face>
// and the working directory (a throw-away copy) is removed.
void hlasPriKonci();

// Escapes a text for the death tests' regular expressions.
std::string presne(const std::string& text);
