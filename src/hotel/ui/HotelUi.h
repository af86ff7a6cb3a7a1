#pragma once

#include "core/AppContext.h"

class HotelConnection;
class IdentityStore;
class QWidget;
class DeskWindow;

/// Wires the hotel system into the main window: the menu item
/// "Otel Veritabanı Bağlantı Ayarı" and the transfer dialog.
class HotelUi
{
public:
    static void install(DeskWindow &window, HotelConnection &hotel);

    /// The connection-settings dialog; a non-empty result is stored (the
    /// password by the secrets rule), anything else leaves the setting as it is.
    static void editConnection(QWidget *parent, HotelConnection &hotel, UserPrompts &prompts);

    /// OpenHotelTransfer: opens the hotel connection, shows TFAktar modally
    /// and closes the connection again. A connection that cannot be opened is
    /// reported and the dialog does not open.
    static void openHotelTransfer(QWidget *parent, HotelConnection &hotel, IdentityStore &store,
                                  AppContext context);

private:
    static void showTransferCounts(IdentityStore &store, UserPrompts &prompts);
};
