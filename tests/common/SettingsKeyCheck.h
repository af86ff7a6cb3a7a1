#pragma once

/// Fails the test program when any test read or wrote a key of the settings
/// file that the settings catalogue lacks (SettingsStore::unknownKeyUses),
/// naming the tests that did. Call once in main(), after InitGoogleTest.
void installSettingsKeyCheck();
/// The test under way uses `count` unknown keys on purpose.
void expectUnknownSettingKeys(int count);
