#pragma once

#include <string_view>
#include <vector>

/// The three-character codes a machine-readable zone may give as issuing
/// state or nationality (ICAO 9303: the ISO 3166 codes, Germany's "D<<" and
/// the codes of organisations, stateless persons and refugees), each padded
/// with "<" to three characters.
const std::vector<std::string_view> &IcaoStateCodes();

/// True when `code` (three characters) is one of them.
bool IsIcaoStateCode(std::string_view code);
