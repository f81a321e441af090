#include "features/auth/actions/auth_controller.h"

namespace merivane {

namespace {
struct Texts {
    const char* sq;
    const char* en;
    const char* sr;
};

const Texts somethingWentWrong {"Diçka shkoi keq. Provo sërish.", "Something went wrong. Please try again.",
                                "Nešto nije u redu. Pokušaj ponovo."};

Texts textsOf(AuthFailure failure)
{
    switch (failure) {
    case AuthFailure::invalidCredentials:
        return {"Email ose fjalëkalim i gabuar", "Wrong email or password", "Pogrešan email ili lozinka"};
    case AuthFailure::emailNotConfirmed:
        return {"Konfirmoni fillimisht emailin. Ju dërguam një kod të ri.",
                "Confirm your email first. We sent you a new code.", "Prvo potvrdite email. Poslali smo vam novi kod."};
    case AuthFailure::emailAlreadyUsed:
        return {"Ky email është i regjistruar", "This email is already registered", "Ovaj email je već registrovan"};
    case AuthFailure::weakPassword:
        return {"Zgjidh një fjalëkalim më të gjatë", "Choose a longer password", "Izaberi dužu lozinku"};
    case AuthFailure::invalidCode:
        return {"Kodi nuk është i saktë", "That code is not right", "Kod nije tačan"};
    case AuthFailure::expiredCode:
        return {"Kodi ka skaduar. Kërko një të ri.", "That code has expired. Request a new one.",
                "Kod je istekao. Zatraži novi."};
    case AuthFailure::network:
        return {"Nuk ka lidhje. Provo sërish.", "No connection. Try again.", "Nema veze. Pokušaj ponovo."};
    case AuthFailure::keychainUnavailable:
        return {"Keychain i sistemit nuk është i disponueshëm, prandaj lidhja në email nuk do të funksionojë "
                "në këtë pajisje. Hap keychain-in e sistemit dhe provo sërish.",
                "The system keychain is unavailable, so the link in the email would not work on this device. "
                "Unlock or set up the system keychain and try again.",
                "Sistemski keychain nije dostupan, pa link iz emaila ne bi radio na ovom uređaju. "
                "Otključaj ili podesi sistemski keychain i pokušaj ponovo."};
    case AuthFailure::unknown:
        break;
    }
    return somethingWentWrong;
}

QString pick(const AppL10n& l10n, const Texts& texts)
{
    return l10n.pick(texts.sq, texts.en, texts.sr);
}
} // namespace

QString authErrorMessage(const AppL10n& l10n, const std::exception_ptr& error)
{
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
