#pragma once

#include <string>
#include <vector>

/// Turkish letters whose marks the page reading drops on capitals set in a
/// narrow line ("GÖKHAN" read "GOKHAN"): read alone, the word keeps them.
namespace TurkishMarks {

/// A page without a zone (a Turkish card's front, the old card) or with the
/// three-line zone of a card issued by TUR (the new card's back, where the
/// parents' names stand) may print names with marks that no zone gives.
/// Any other zone gives the names itself: its page is not read again.
bool pageMayCarryTurkishNames(const std::vector<std::string> &zoneLines);

/// True for a word of three or more capitals holding a letter that has a
/// marked twin (O Ö, U Ü, G Ğ, S Ş, C Ç, I İ): worth reading again alone.
bool mayHaveLostMarks(const std::string &utf8Word);

/// `page` with the marks that `alone` (the same word read again on its own)
/// puts on its bare letters. `page` unchanged unless both spell the same
/// letters but for those marks; no mark is ever taken away.
std::string restore(const std::string &page, const std::string &alone);

} // namespace TurkishMarks
