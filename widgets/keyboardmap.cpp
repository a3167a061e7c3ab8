/*
 * Finds the Latin letter or digit a pressed key carries, whichever group of the keyboard map typed
 * it. KeyByPlace and DigitByPlace first return the presses that need no lookup, then put the rest
 * to one shared map, which is made at the first such question. XkbKeyboardMap answers by walking
 * the key's groups in an xkbcommon keymap, calling Refresh before each lookup. The event's native
 * scan code goes to xkbcommon unchanged, as its keycode.
 */
#include "widgets/keyboardmap.h"

#include "widgets/xkbkeymap.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace sumstack::widgets {

namespace {

    // Returned by reference, so that callers can test the shared pointer and also replace what it
    // holds.
    std::unique_ptr<KeyboardMap>& Active()
    {
        static std::unique_ptr<KeyboardMap> map;
        return map;
    }

    bool IsLatinLetter(xkb_keysym_t sym)
    {
        return (sym >= XKB_KEY_a && sym <= XKB_KEY_z) || (sym >= XKB_KEY_A && sym <= XKB_KEY_Z);
    }

    bool IsDigit(xkb_keysym_t sym) { return sym >= XKB_KEY_0 && sym <= XKB_KEY_9; }

    // The one symbol at a level of a group, or XKB_KEY_NoSymbol.
    xkb_keysym_t SymAt(
        xkb_keymap* keymap, xkb_keycode_t code, xkb_layout_index_t layout, xkb_level_index_t level)
    {
        // A level may give no symbol or several; both count as none here. The array belongs to the
        // keymap and must not be freed.
        const xkb_keysym_t* syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap, code, layout, level, &syms);
        return count == 1 ? syms[0] : XKB_KEY_NoSymbol;
    }

} // namespace

// Takes over the caller's references without adding its own; the destructor drops them.
XkbKeyboardMap::XkbKeyboardMap(xkb_context* context, xkb_keymap* keymap)
    : m_context(context)
    , m_keymap(keymap)
{
}

XkbKeyboardMap::~XkbKeyboardMap()
{
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    if (m_context)
        xkb_context_unref(m_context);
}

// Takes over the caller's reference to the new keymap and drops the one held on the old.
void XkbKeyboardMap::Replace(xkb_keymap* keymap)
{
    if (!keymap)
        return; // keep the map we have
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    m_keymap = keymap;
}

char XkbKeyboardMap::LatinLetter(quint32 scanCode)
{
    Refresh();
    if (!m_keymap)
        return 0;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap, scanCode);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        // Level 0 is the unshifted symbol. With "ru,us" the key labelled P gives a Cyrillic letter
        // in group 0, which is passed over, and p in group 1, so the answer is 'p'.
        const xkb_keysym_t sym = SymAt(m_keymap, scanCode, layout, 0);
        if (IsLatinLetter(sym))
            return char(xkb_keysym_to_lower(sym) - XKB_KEY_a + 'a');
    }
    return 0;
}

char XkbKeyboardMap::Digit(quint32 scanCode, char32_t typed)
{
    Refresh();
    if (!m_keymap)
        return 0;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(m_keymap, scanCode);
    for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(m_keymap, scanCode, layout);
        bool types = false;
        char digit = 0;
        // Every level is read before deciding, as the digit may lie above the typed character: on
        // a French keyboard "&" is at level 0 and 1 at level 1, which gives '1'. On a US one "!"
        // comes from a key with 1 at level 0, which gives 0.
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t sym = SymAt(m_keymap, scanCode, layout, level);
            types = types || xkb_keysym_to_utf32(sym) == typed;
            if (IsDigit(sym) && !digit)
                digit = char(sym - XKB_KEY_0 + '0');
        }
        if (types) // the group that typed it: its unshifted symbol decides
            return IsDigit(SymAt(m_keymap, scanCode, layout, 0)) ? 0 : digit;
    }
    return 0;
}

std::unique_ptr<KeyboardMap> KeyboardMapFromNames(const char* layouts, const char* variants)
{
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context)
        return nullptr;
    const xkb_rule_names names { nullptr, nullptr, layouts, variants, nullptr };
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
        // No map owns the context yet, so it is released here.
        xkb_context_unref(context);
        return nullptr;
    }
    return std::make_unique<XkbKeyboardMap>(context, keymap);
}

std::unique_ptr<KeyboardMap> DesktopKeyboardMap()
{
    const QString platform = QGuiApplication::platformName();
    std::unique_ptr<KeyboardMap> map;
    if (platform == QLatin1String("xcb"))
        map = X11KeyboardMap();
    else if (platform.startsWith(QLatin1String("wayland")))
        map = WaylandKeyboardMap();
    if (!map) // XKB_DEFAULT_LAYOUT and its kin, or the library's own default
        map = KeyboardMapFromNames(nullptr, nullptr);
    return map;
}

KeyboardMap* ActiveKeyboardMap()
{
    // A null map, whether set or left by a failed attempt, is made anew at the next question. The
    // pointer returned is only borrowed: SetKeyboardMap destroys the map behind it.
    if (!Active())
        Active() = DesktopKeyboardMap();
    return Active().get();
}

void SetKeyboardMap(std::unique_ptr<KeyboardMap> map) { Active() = std::move(map); }

PlacedKey KeyByPlace(const QKeyEvent& event)
{
    PlacedKey placed { event.key(), event.text() };
    QChar typed;
    // Qt's key codes for letters are their Unicode values, and its special keys start at
    // 0x01000000, so this range leaves characters beyond Latin-1.
    if (event.text().size() == 1)
        typed = event.text().at(0);
    else if (event.key() > 0xFF && event.key() < 0x10000) // a letter held with Ctrl
        typed = QChar(event.key());
    if (!typed.isLetter() || typed.script() == QChar::Script_Latin
        || typed.script() == QChar::Script_Common)
        return placed;
    KeyboardMap* map = ActiveKeyboardMap();
    const char letter = map ? map->LatinLetter(event.nativeScanCode()) : 0;
    if (!letter)
        return placed;
    // Qt's letter codes are consecutive: 'p' gives Key_A + 15, which is Key_P. Text is replaced
    // only where the press had some.
    placed.key = Qt::Key_A + (letter - 'a');
    if (!event.text().isEmpty())
        placed.text = typed.isUpper() ? QChar(letter).toUpper() : QChar(letter);
    return placed;
}

QString DigitByPlace(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    const QString text = event.text();
    if (text.size() != 1 || text.at(0) < QLatin1Char(' ')
        || (text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')))
        return {};
    KeyboardMap* map = ActiveKeyboardMap();
    const char digit = map ? map->Digit(event.nativeScanCode(), text.at(0).unicode()) : 0;
    return digit ? QString(QLatin1Char(digit)) : QString();
}

} // namespace sumstack::widgets
