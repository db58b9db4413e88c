#include "competitions/CountrySelection.h"

std::array<std::string, 11> CountrySelection::playerNames = {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a"};

void CountrySelection::ResetStatics() { playerNames.fill("a"); }
