#include "sendform/atspi/AccessibilitySwitch.h"

#include <gio/gio.h>

namespace {

constexpr const char *kBusName = "org.a11y.Bus";
constexpr const char *kBusPath = "/org/a11y/bus";

QString takeMessage(GError *error)
{
    const QString text = QString::fromUtf8(error->message);
    g_error_free(error);
    return text;
}

} // namespace

QString AccessibilitySwitch::ensureEnabled()
{
    GError *error = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus)
        return takeMessage(error);
    QString problem;
    GVariant *reply = g_dbus_connection_call_sync(
        bus, kBusName, kBusPath, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.a11y.Status", "IsEnabled"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, &error);
    if (!reply) {
        problem = takeMessage(error);
    } else {
        GVariant *value = nullptr;
        g_variant_get(reply, "(v)", &value);
        const bool enabled = value && g_variant_get_boolean(value);
        if (value)
            g_variant_unref(value);
        g_variant_unref(reply);
        if (!enabled) {
            GVariant *set = g_dbus_connection_call_sync(
                bus, kBusName, kBusPath, "org.freedesktop.DBus.Properties", "Set",
                g_variant_new("(ssv)", "org.a11y.Status", "IsEnabled", g_variant_new_boolean(TRUE)),
                nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, &error);
            if (set)
                g_variant_unref(set);
            else
                problem = takeMessage(error);
        }
    }
    g_object_unref(bus);
    return problem;
}
