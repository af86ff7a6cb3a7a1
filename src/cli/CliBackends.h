#pragma once

#include <memory>

class EngineLoader;
class FieldTables;
class HotelConnection;
class IdentityDatabase;
class KeychainSecretStore;
class SaneScanner;
class Scanner;
class WindowSystem;

/// vesikon-cli's backends, built once per run as the window's are: each
/// when a command first asks for it (a run is one command, and most need
/// one or two: `--version` starts no scanner), all destroyed together when
/// main() ends, after the command.
class CliBackends
{
public:
    CliBackends();
    ~CliBackends();
    CliBackends(const CliBackends &) = delete;
    CliBackends &operator=(const CliBackends &) = delete;

    Scanner &scanner();
    /// Loaded by the command that reads (StartEngine), not here.
    EngineLoader &engine();
    const FieldTables &fieldTables();
    IdentityDatabase &identityDatabase();
    /// The hotel system's database, opened by the command that uses it.
    HotelConnection &hotel();
    /// Other programs' windows; the bus is reached on first use only.
    WindowSystem &desktopWindows();

    /// True when a command loaded the engine and it still prepares work no
    /// read has needed (OcrEngine::preparing).
    bool engineStillPreparing() const;
    /// Closes every backend but the engine, in the destructor's order.
    void closeAllButEngine();

private:
    KeychainSecretStore &secrets();

    std::unique_ptr<KeychainSecretStore> m_secrets;
    std::unique_ptr<SaneScanner> m_scanner;
    std::unique_ptr<EngineLoader> m_engine;
    std::unique_ptr<FieldTables> m_tables;
    std::unique_ptr<IdentityDatabase> m_identityDatabase;
    std::unique_ptr<HotelConnection> m_hotel;
    std::unique_ptr<WindowSystem> m_windows;
};
