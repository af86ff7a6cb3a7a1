#pragma once

// Settling a zone that is known only as text, as another reader gave it:
// the characters the OCR-B font makes look alike ("0" and "O", "1" and "I",
// "2" and "Z", "5" and "S", "8" and "B", "6" and "G") are put right by what
// each position may hold and by the check digits.

#include "ZoneLayout.h"

#include <string>
#include <vector>

/// Puts every letter read where the zone's layout has a digit into its
/// look-alike digit and every digit read where it has a letter into its
/// look-alike letter; then, for fields that fail their check digit, takes
/// the look-alike reading with the fewest changes that passes it. Several
/// such readings are told apart by how sure the reader was of the
/// characters they change (`confidence`, 0-100, one per character): the one
/// changing the least sure characters wins; with no clear winner the field
/// stays as read. `lines` are one zone's lines top to bottom, all 30, 36 or
/// 44 characters; zones of any other shape are left as they are.
void ApplyZoneRules(std::vector<std::string> &lines,
                    const std::vector<std::vector<float>> &confidence);
