#pragma once

#include <string>

/// Turkish letters whose marks the page reading drops on capitals set in a
/// narrow line ("GÖKHAN" read "GOKHAN"): read alone, the word keeps them.
namespace TurkishMarks {

/// True for a word of three or more capitals holding a letter that has a
/// marked twin (O Ö, U Ü, G Ğ, S Ş, C Ç): worth reading again alone.
bool mayHaveLostMarks(const std::string &utf8Word);

/// `page` with the marks that `alone` (the same word read again on its own)
/// puts on its bare letters. `page` unchanged unless both spell the same
/// letters but for those marks; no mark is ever taken away.
std::string restore(const std::string &page, const std::string &alone);

} // namespace TurkishMarks
