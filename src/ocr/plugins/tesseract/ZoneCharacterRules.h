#pragma once

// What each position of a machine-readable zone may hold (ICAO 9303), used
// to settle the characters the OCR-B font makes look alike: "0" and "O",
// "1" and "I", "2" and "Z", "5" and "S", "8" and "B", "6" and "G".

#include <string>
#include <vector>

/// Puts every letter read where the zone's layout has a digit into its
/// look-alike digit and every digit read where it has a letter into its
/// look-alike letter; then, for document numbers (letters and digits both
/// allowed) that fail their check digit, takes the look-alike reading with
/// the fewest changes that passes it. Several such readings are told apart
/// by how sure the reader was of the characters they change (`confidence`,
/// 0-100, one per character): the one changing the least sure characters
/// wins; with no clear winner the number stays as read.
/// `lines` are one zone's lines top to bottom, all 30, 36 or 44 characters;
/// zones of any other shape are left as they are.
void ApplyZoneRules(std::vector<std::string> &lines,
                    const std::vector<std::vector<float>> &confidence);

/// The ICAO 9303 check digit of a field (weights 7, 3, 1; "<" counts 0).
int ZoneCheckDigit(const std::string &field);
