#pragma once
// AppConfig: the settings fixed for a run: the hosted backend's project address and publishable
// key, and the web origin of the product's pages. None of them is compiled in; they come from the
// environment or from a settings file (see the README).
#include <QString>
#include <QUrl>

namespace merivane {

struct BackendSettings {
    QUrl projectUrl;        // secure web origin of the hosted project
    QString publishableKey; // identifies the app to the service; not a user secret
    bool isComplete() const { return projectUrl.isValid() && !projectUrl.isEmpty() && !publishableKey.isEmpty(); }
};

class AppConfig {
public:
    // Reads MERIVANE_SUPABASE_URL and MERIVANE_SUPABASE_PUBLISHABLE_KEY, else the "url" and
    // "publishable_key" of the [backend] group of backend.ini in the application's config folder.
    static BackendSettings backendSettings();
    // The web origin of the product's pages: MERIVANE_WEB_ORIGIN, else the product's own site.
    static QString webOrigin();
    // The terms page for a UI language: English only for exactly "en", else the Albanian page.
    static QString termsUrl(const QString& languageCode);
    // The privacy page for a UI language: English only for exactly "en", else the Albanian page.
    static QString privacyUrl(const QString& languageCode);
    // The desktop installers: MERIVANE_WINDOWS_DOWNLOAD_URL and MERIVANE_MAC_DOWNLOAD_URL, else the
    // files under the web origin's "/shkarko/".
    static QString windowsDownloadUrl();
    static QString macDownloadUrl();
    // The product's web address as the pages show it: MERIVANE_WEB_ADDRESS, else the web origin's host.
    static QString webAddress();
    // The messaging service's click-to-chat address that the assistant opens with an invoice's text:
    // MERIVANE_CLICK_TO_CHAT_URL, else the service's public address.
    static QUrl clickToChatUrl();
    // The web origin at which a phone opens the capture page of a stamp or signature photo:
    // MERIVANE_CAPTURE_ORIGIN; empty when unset, and phone capture is then not offered, since the
    // desktop program serves no page a phone could open.
    static QString captureOrigin();
    // The service's support address that users are pointed to: MERIVANE_SUPPORT_EMAIL, else
    // "support_email" of the [service] group of backend.ini, else the product's own address.
    static QString supportEmail();
    // The address the service sends its e-mails from (invoices go out from it with the client's
    // address as reply-to): MERIVANE_SENDER_EMAIL, else "sender_email" of the [service] group of
    // backend.ini, else "noreply@" on the host of the web origin.
    static QString senderEmail();
    // The tax authority's electronic filing portal (EDI), opened in the browser from the client
    // header and the fiscal page: MERIVANE_EDI_URL, else the authority's public address.
    static QUrl ediPortalUrl();
};

} // namespace merivane
