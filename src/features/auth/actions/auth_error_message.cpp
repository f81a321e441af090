/*
 * Turns the exception left by a failed authentication action into one sentence in the user's
 * language. The exception is rethrown to recover its type: an AuthException goes through a switch
 * that picks its text, and everything else ends at the general text. The texts stay English
 * literals until the lookup in pick, so the language depends only on the AppL10n passed in.
 */
#include "features/auth/actions/auth_controller.h"

namespace merivane {

namespace {
// An English source text of the catalogues.
struct Texts {
    const char* text;
};

const Texts somethingWentWrong {QT_TRANSLATE_NOOP("AuthErrorMessage", "Something went wrong. Please try again.")};

// The switch has no default, so a compiler that warns about unhandled enumerators can point at an
// AuthFailure added without a text.
Texts textsOf(AuthFailure failure)
{
    switch (failure) {
    case AuthFailure::invalidCredentials:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "Wrong email or password")};
    case AuthFailure::emailNotConfirmed:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "Confirm your email first. We sent you a new code.")};
    case AuthFailure::emailAlreadyUsed:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "This email is already registered")};
    case AuthFailure::weakPassword:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "Choose a longer password")};
    case AuthFailure::invalidCode:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "That code is not right")};
    case AuthFailure::expiredCode:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "That code has expired. Request a new one.")};
    case AuthFailure::network:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "No connection. Try again.")};
    case AuthFailure::keychainUnavailable:
        return {QT_TRANSLATE_NOOP("AuthErrorMessage", "The system keychain is unavailable, so the link in the email would not work on this device. "
                "Unlock or set up the system keychain and try again.")};
    case AuthFailure::unknown:
        break;
    }
    return somethingWentWrong;
}

QString pick(const AppL10n& l10n, const Texts& texts)
{
    // The context must be the same string as in the QT_TRANSLATE_NOOP marks, which only mark a
    // text for extraction and return it untranslated.
    return l10n.translate("AuthErrorMessage", texts.text);
}
} // namespace

QString authErrorMessage(const AppL10n& l10n, const std::exception_ptr& error)
{
    // std::rethrow_exception must not be given a null pointer, so this test has to come before the
    // try.
    if (!error)
        return pick(l10n, somethingWentWrong);
    try {
        std::rethrow_exception(error);
    } catch (const AuthException& e) {
        // The backend's own text is all there is to say about a failure we do not know.
        if (e.failure() == AuthFailure::unknown && e.message())
            return *e.message();
        return pick(l10n, textsOf(e.failure()));
    } catch (...) {
        // Any other failure (a table write, a server function) gets the general message.
    }
    return pick(l10n, somethingWentWrong);
}

} // namespace merivane
