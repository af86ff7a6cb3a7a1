#include "sendform/atspi/AtspiWindowSystem.h"

#include "sendform/atspi/AccessibilitySwitch.h"
#include "sendform/atspi/AtspiKeys.h"
#include "sendform/FramePainter.h"

#include <QCoreApplication>

#include <atspi/atspi.h>

#include <unistd.h>

namespace {

// A target that does not answer within this time is given up for that call.
constexpr int kCallTimeoutMs = 3000;

QString takeText(gchar *text)
{
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

bool isTopLevelRole(AtspiRole role)
{
    return role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_WINDOW ||
           role == ATSPI_ROLE_FILE_CHOOSER || role == ATSPI_ROLE_ALERT;
}

} // namespace

AtspiWindowSystem::AtspiWindowSystem(FramePainter *painter) : m_painter(painter) {}

AtspiWindowSystem::~AtspiWindowSystem()
{
    for (AtspiAccessible *a : std::as_const(m_refs))
        g_object_unref(a);
}

bool AtspiWindowSystem::connect()
{
    m_callClock.restart();
    if (m_tried)
        return m_unavailable.isEmpty();
    m_tried = true;
    const QString switchProblem = AccessibilitySwitch::ensureEnabled();
    atspi_init();
    atspi_set_timeout(kCallTimeoutMs, kCallTimeoutMs);
    if (!atspi_get_a11y_bus()) {
        m_unavailable = QCoreApplication::translate(
            "AtspiWindowSystem", "Erişilebilirlik veri yoluna (AT-SPI) bağlanılamadı ; "
                                 "diğer programların alanlarına ulaşılamıyor.");
        if (!switchProblem.isEmpty())
            m_unavailable += QStringLiteral(" (") + switchProblem + QLatin1Char(')');
    }
    return m_unavailable.isEmpty();
}

QString AtspiWindowSystem::unavailableReason()
{
    m_callClock.restart();
    connect();
    return m_unavailable;
}

WindowHandle AtspiWindowSystem::handleFor(AtspiAccessible *owned)
{
    if (!owned)
        return 0;
    // The library hands out one object per remote accessible, so the
    // pointer names the control for as long as we keep a reference.
    const auto handle = reinterpret_cast<WindowHandle>(owned);
    if (m_refs.contains(handle))
        g_object_unref(owned);
    else
        m_refs.insert(handle, owned);
    return handle;
}

AtspiAccessible *AtspiWindowSystem::accessible(WindowHandle window) const
{
    // Once a program stops answering, every further call would wait out the
    // time limit again: nothing is asked until the next lookup of a window.
    return m_stopped ? nullptr : m_refs.value(window, nullptr);
}

void AtspiWindowSystem::note(GError *&error)
{
    // The library answers a call that timed out with an empty value and
    // often without an error, so the time the call took tells.
    if (m_callClock.isValid() && m_callClock.elapsed() >= kCallTimeoutMs)
        m_stopped = true;
    m_callClock.restart();
    if (error)
        g_clear_error(&error);
}

bool AtspiWindowSystem::hasState(AtspiAccessible *a, int state)
{
    // The library dereferences its argument: a window given up after a
    // time-out (null here) has no states.
    if (!a)
        return false;
    AtspiStateSet *states = atspi_accessible_get_state_set(a);
    if (!states)
        return false;
    const bool has = atspi_state_set_contains(states, static_cast<AtspiStateType>(state));
    g_object_unref(states);
    return has;
}

bool AtspiWindowSystem::isTopLevel(AtspiAccessible *a)
{
    m_callClock.restart();
    if (!a)
        return true; // nothing above what cannot be asked
    GError *error = nullptr;
    AtspiAccessible *p = atspi_accessible_get_parent(a, &error);
    note(error);
    bool top = true;
    if (p) {
        top = atspi_accessible_get_role(p, &error) == ATSPI_ROLE_APPLICATION;
        note(error);
        g_object_unref(p);
    }
    return top;
}

QList<WindowHandle> AtspiWindowSystem::topLevels(bool includeOwnProcess)
{
    m_callClock.restart();
    QList<WindowHandle> result;
    if (!connect())
        return result;
    GError *error = nullptr;
    AtspiAccessible *desktop = atspi_get_desktop(0);
    if (!desktop)
        return result;
    const gint apps = atspi_accessible_get_child_count(desktop, &error);
    note(error);
    for (gint i = 0; i < apps; ++i) {
        AtspiAccessible *app = atspi_accessible_get_child_at_index(desktop, i, &error);
        note(error);
        if (app)
            appendFrames(app, includeOwnProcess, result);
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return result;
}

void AtspiWindowSystem::appendFrames(AtspiAccessible *app, bool includeOwnProcess,
                                     QList<WindowHandle> &frames)
{
    m_callClock.restart();
    GError *error = nullptr;
    const bool stoppedBefore = m_stopped;
    m_stopped = false;
    const guint pid = atspi_accessible_get_process_id(app, &error);
    note(error);
    // A program that does not answer is passed over, not asked again.
    const bool skip = m_stopped || (!includeOwnProcess && pid == static_cast<guint>(getpid()));
    if (!skip) {
        atspi_accessible_clear_cache(app); // windows come and go between calls
        const gint count = atspi_accessible_get_child_count(app, &error);
        note(error);
        for (gint f = 0; f < count && !m_stopped; ++f) {
            AtspiAccessible *frame = atspi_accessible_get_child_at_index(app, f, &error);
            note(error);
            if (frame && isTopLevelRole(atspi_accessible_get_role(frame, &error)))
                frames.append(handleFor(frame));
            else if (frame)
                g_object_unref(frame);
            note(error);
        }
    }
    m_stopped = m_stopped || stoppedBefore;
}

WindowHandle AtspiWindowSystem::windowAt(const QPoint &p)
{
    m_callClock.restart();
    m_stopped = false;
    GError *error = nullptr;
    WindowHandle best = 0;
    // Our own windows (the mapping dialog, the highlight) are not targets.
    for (WindowHandle top : topLevels(false)) {
        AtspiAccessible *a = accessible(top);
        if (!a)
            continue; // its program stopped answering while listed
        const bool showing = hasState(a, ATSPI_STATE_SHOWING);
        const bool active = hasState(a, ATSPI_STATE_ACTIVE);
        AtspiComponent *c = atspi_accessible_get_component_iface(a);
        const bool inside =
            c && atspi_component_contains(c, p.x(), p.y(), ATSPI_COORD_TYPE_SCREEN, &error);
        note(error);
        if (c)
            g_object_unref(c);
        if (showing && inside && (!best || active))
            best = top;
    }
    // Down to the deepest control under the point.
    WindowHandle current = best;
    while (current) {
        AtspiAccessible *a = accessible(current);
        AtspiComponent *c = a ? atspi_accessible_get_component_iface(a) : nullptr;
        if (!c)
            break;
        AtspiAccessible *child = atspi_component_get_accessible_at_point(
            c, p.x(), p.y(), ATSPI_COORD_TYPE_SCREEN, &error);
        note(error);
        g_object_unref(c);
        const WindowHandle next = handleFor(child);
        if (!next || next == current)
            break;
        current = next;
    }
    return current;
}

WindowHandle AtspiWindowSystem::rootAncestor(WindowHandle window)
{
    m_callClock.restart();
    WindowHandle current = window;
    while (current) {
        AtspiAccessible *a = accessible(current);
        if (!a)
            return 0; // given up on the way: no top-level window is known
        if (isTopLevel(a))
            return current;
        current = parent(current);
    }
    return 0;
}

WindowHandle AtspiWindowSystem::parent(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a || isTopLevel(a))
        return 0;
    GError *error = nullptr;
    AtspiAccessible *p = atspi_accessible_get_parent(a, &error);
    note(error);
    return handleFor(p);
}

WindowHandle AtspiWindowSystem::firstChild(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a)
        return 0;
    GError *error = nullptr;
    AtspiAccessible *child = atspi_accessible_get_child_at_index(a, 0, &error);
    note(error);
    return handleFor(child);
}

WindowHandle AtspiWindowSystem::firstSibling(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a)
        return 0;
    GError *error = nullptr;
    AtspiAccessible *p = atspi_accessible_get_parent(a, &error);
    note(error);
    if (!p)
        return 0;
    AtspiAccessible *first = atspi_accessible_get_child_at_index(p, 0, &error);
    note(error);
    g_object_unref(p);
    return handleFor(first);
}

WindowHandle AtspiWindowSystem::nextSibling(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a)
        return 0;
    GError *error = nullptr;
    const gint index = atspi_accessible_get_index_in_parent(a, &error);
    note(error);
    AtspiAccessible *p = atspi_accessible_get_parent(a, &error);
    note(error);
    if (!p || index < 0) {
        if (p)
            g_object_unref(p);
        return 0;
    }
    AtspiAccessible *next = nullptr;
    if (index + 1 < atspi_accessible_get_child_count(p, &error))
        next = atspi_accessible_get_child_at_index(p, index + 1, &error);
    note(error);
    g_object_unref(p);
    return handleFor(next);
}

QString AtspiWindowSystem::caption(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a)
        return QString();
    GError *error = nullptr;
    const QString name = takeText(atspi_accessible_get_name(a, &error));
    note(error);
    return name;
}

QString AtspiWindowSystem::className(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a)
        return QString();
    GError *error = nullptr;
    const QString role = takeText(atspi_accessible_get_role_name(a, &error));
    note(error);
    return role;
}

QString AtspiWindowSystem::realClassName(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    if (!a || !isTopLevel(a))
        return className(window);
    // Every copy of a program shares its application name.
    GError *error = nullptr;
    AtspiAccessible *app = atspi_accessible_get_application(a, &error);
    note(error);
    if (!app)
        return QString();
    const QString name = takeText(atspi_accessible_get_name(app, &error));
    note(error);
    g_object_unref(app);
    return name;
}

QRect AtspiWindowSystem::windowRect(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    AtspiComponent *c = a ? atspi_accessible_get_component_iface(a) : nullptr;
    if (!c)
        return QRect();
    GError *error = nullptr;
    AtspiRect *r = atspi_component_get_extents(c, ATSPI_COORD_TYPE_SCREEN, &error);
    note(error);
    g_object_unref(c);
    if (!r)
        return QRect();
    const QRect rect(r->x, r->y, r->width, r->height);
    g_free(r);
    return rect;
}

void AtspiWindowSystem::invertRect(WindowHandle window, const QRect &rect)
{
    m_callClock.restart();
    if (!m_painter)
        return;
    const QRect screen = windowRect(window);
    if (!screen.isEmpty())
        m_painter->toggle(rect.translated(screen.topLeft()));
}

WindowHandle AtspiWindowSystem::foregroundWindow()
{
    m_callClock.restart();
    for (WindowHandle top : topLevels(true)) {
        if (hasState(accessible(top), ATSPI_STATE_ACTIVE))
            return top;
    }
    return 0;
}

WindowHandle AtspiWindowSystem::findTopLevel(const QString &className, const QString &wanted)
{
    m_callClock.restart();
    m_stopped = false;
    const QList<WindowHandle> frames = topLevels(false);
    const bool someStopped = m_stopped;
    for (WindowHandle top : frames) {
        m_stopped = false;
        if ((className.isEmpty() || realClassName(top) == className) &&
            (wanted.isEmpty() || caption(top) == wanted) && !m_stopped)
            return top;
    }
    // Not found: say whether a program that did not answer may have been it.
    m_stopped = someStopped;
    return 0;
}

void AtspiWindowSystem::bringToTop(WindowHandle window)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(window);
    AtspiComponent *c = a ? atspi_accessible_get_component_iface(a) : nullptr;
    if (!c)
        return;
    GError *error = nullptr;
    atspi_component_grab_focus(c, &error);
    note(error);
    g_object_unref(c);
}

void AtspiWindowSystem::focusControl(WindowHandle, WindowHandle control)
{
    m_callClock.restart();
    // Until the control has taken the focus, a synthesised key would land in
    // whatever control of the target had it before.
    m_withoutFocus = control;
    AtspiAccessible *a = accessible(control);
    AtspiComponent *c = a ? atspi_accessible_get_component_iface(a) : nullptr;
    if (!c)
        return;
    GError *error = nullptr;
    const bool focused = atspi_component_grab_focus(c, &error);
    note(error);
    g_object_unref(c);
    // Some lists (GTK's combo box) cannot take the focus over the bus; their
    // Delete and Down are then played on the list's selection instead.
    if (focused && !m_stopped)
        m_withoutFocus = 0;
}

bool AtspiWindowSystem::playOnSelection(WindowHandle control, VirtualKey key)
{
    m_callClock.restart();
    if (key != VirtualKey::Delete && key != VirtualKey::Down)
        return false;
    AtspiAccessible *a = accessible(control);
    AtspiSelection *selection = a ? atspi_accessible_get_selection_iface(a) : nullptr;
    if (!selection)
        return false;
    GError *error = nullptr;
    if (key == VirtualKey::Delete) {
        atspi_selection_clear_selection(selection, &error);
    } else {
        // Down moves to the entry after the selected one, or to the first.
        int next = 0;
        if (AtspiAccessible *selected = atspi_selection_get_selected_child(selection, 0, &error)) {
            next = atspi_accessible_get_index_in_parent(selected, &error) + 1;
            g_object_unref(selected);
        }
        note(error);
        atspi_selection_select_child(selection, next, &error);
    }
    note(error);
    g_object_unref(selection);
    return true;
}

bool AtspiWindowSystem::keyDown(WindowHandle control, VirtualKey key)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(control);
    if (!a)
        return false;
    AtspiEditableText *edit = atspi_accessible_get_editable_text_iface(a);
    if (edit && key == VirtualKey::Delete) {
        // Focusing an edit box selects its text and Delete removes it: the
        // same end state, without depending on the target's focus handling.
        GError *error = nullptr;
        atspi_editable_text_set_text_contents(edit, "", &error);
        note(error);
        g_object_unref(edit);
        return true;
    }
    if (edit)
        g_object_unref(edit);
    if (control != m_withoutFocus) {
        AtspiKeys::press(key, true);
        return true;
    }
    // Never a global key for a control without the focus: Tab or Enter
    // would go to another control and could press the target's default button.
    return playOnSelection(control, key);
}

void AtspiWindowSystem::keyUp(WindowHandle control, VirtualKey key)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(control);
    AtspiEditableText *edit = a ? atspi_accessible_get_editable_text_iface(a) : nullptr;
    if (edit) {
        g_object_unref(edit);
        if (key == VirtualKey::Delete)
            return; // handled whole on key down
    }
    if (!a || control == m_withoutFocus)
        return; // played whole on key down, or not at all
    AtspiKeys::press(key, false);
}

bool AtspiWindowSystem::sendCharacters(WindowHandle control, const QString &text)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(control);
    if (!a)
        return false;
    if (text.isEmpty())
        return true;
    GError *error = nullptr;
    const QByteArray utf8 = text.toUtf8();
    if (AtspiEditableText *edit = atspi_accessible_get_editable_text_iface(a)) {
        AtspiText *t = atspi_accessible_get_text_iface(a);
        const gint end = t ? atspi_text_get_character_count(t, &error) : 0;
        note(error);
        if (t)
            g_object_unref(t);
        atspi_editable_text_insert_text(edit, end, utf8.constData(), utf8.size(), &error);
        note(error);
        g_object_unref(edit);
        return true;
    }
    if (control == m_withoutFocus)
        return false; // typed globally, they would fill another control
    atspi_generate_keyboard_event(0, utf8.constData(), ATSPI_KEY_STRING, &error);
    note(error);
    return true;
}

bool AtspiWindowSystem::isEditControl(WindowHandle control)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(control);
    if (!a)
        return false;
    GError *error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(a, &error);
    note(error);
    // Entries of every toolkit, single- and multi-line, as long as their text
    // can be set; a read-only label with the text role does not qualify.
    const bool entryRole =
        role == ATSPI_ROLE_TEXT || role == ATSPI_ROLE_ENTRY || role == ATSPI_ROLE_PASSWORD_TEXT;
    if (!entryRole)
        return false;
    AtspiEditableText *edit = atspi_accessible_get_editable_text_iface(a);
    if (!edit)
        return false;
    g_object_unref(edit);
    return true;
}

void AtspiWindowSystem::setText(WindowHandle control, const QString &text)
{
    m_callClock.restart();
    AtspiAccessible *a = accessible(control);
    AtspiEditableText *edit = a ? atspi_accessible_get_editable_text_iface(a) : nullptr;
    if (!edit)
        return;
    GError *error = nullptr;
    atspi_editable_text_set_text_contents(edit, text.toUtf8().constData(), &error);
    note(error);
    g_object_unref(edit);
}
