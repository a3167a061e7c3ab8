/*
 * Sorts the key presses of the play window into actions, by key code and language in KeyDownAction
 * and by the typed character in TogglesInstructions.
 */
#include "play/playkeys.h"

namespace sumstack::play {

KeyAction KeyDownAction(int key, Language language)
{
    switch (key) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return KeyAction::Ignore;
    default:
        break;
    }
    switch (key) {
    case Qt::Key_P:
        return KeyAction::TogglePause;
    case Qt::Key_X:
        return KeyAction::RequestExit;
    case Qt::Key_S:
        // Every language but English takes S as a request to exit, so a new language gets that too
        // unless it is named here.
        return language == Language::English ? KeyAction::Nothing : KeyAction::RequestExit;
    case Qt::Key_I:
        return KeyAction::Nothing;
    case Qt::Key_Y:
        return language == Language::Frisian ? KeyAction::Nothing : KeyAction::Other;
    case Qt::Key_Left:
        return KeyAction::Left;
    case Qt::Key_Right:
        return KeyAction::Right;
    case Qt::Key_Down:
        return KeyAction::Drop;
    case Qt::Key_Escape:
        return KeyAction::Escape;
    default:
        break;
    }
    return KeyAction::Other;
}

bool TogglesInstructions(const QString& text)
{
    // Keys that type nothing, such as the arrows, come with an empty text and end here, so at(0)
    // below is in range.
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0).toLower();
    return c == QLatin1Char('i') || c == QLatin1Char('y');
}

} // namespace sumstack::play
