#pragma once

// Replaces "chyba.txt" in the working directory with the message, written
// exactly as given (no line end). Null leaves the file empty. Never fails:
// the callers end the program right afterwards anyway.
void zapisChybu(const char* zprava);
