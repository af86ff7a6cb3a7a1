#pragma once

/// Fails the test program when any test handed the identity form a box name
/// it does not hold (IdentityForm::unknownNameUses), naming the tests that
/// did. Call once in main(), after InitGoogleTest.
void installFormNameCheck();
/// The test under way hands the form `count` unknown names on purpose.
void expectUnknownFormNames(int count);
