/*
 * Defines the shared goal camera callback and empties it on reset.
 */
#include "match/MatchSeams.h"

std::function<void(int)> MatchSeams::goalCamera;

void MatchSeams::ResetStatics() { goalCamera = nullptr; }
