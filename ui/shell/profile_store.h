#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace drusk {

// Where the program's settings live on this system, and the few things done
// to them there: on Windows the registry key of the company and application
// under HKEY_CURRENT_USER's software key, elsewhere an INI file under the
// user's configuration folder. Only the value "PreviewPages" of group "Settings" is
// read or written; nothing else of the store changes.
inline constexpr char kProfileCompany[] = "Local AppWizard-Generated Applications";
inline constexpr char kProfileGroup[] = "Settings";
inline constexpr char kPreviewPagesKey[] = "PreviewPages";

// What removing the settings came to.
struct ProfileRemoval {
    bool done = true;  // no settings are left
    QString reason;    // when not done: where, and why (the system's words)

    explicit operator bool() const { return done; }
};

// Where the settings live: the file, or the registry key. Empty when there is
// no usable place for them (no home folder to hold the file).
QString ProfileLocation();

// Makes sure the store exists with the group in it, keeping every byte of
// what is there. False when there is no usable store: nothing at all is
// touched then, and the program runs on the defaults.
bool PrepareProfile();

// What is stored for "PreviewPages", as written; nullopt when absent.
std::optional<QByteArray> StoredPreviewPages();

// Stores `value` as "PreviewPages" unless the stored one already reads as
// that number. On any failure the store stays as it was. A store the user
// protected (a read-only file, another user's, one with other hard links or
// extended attributes) is left as it is: the result then says which and why,
// as a sentence without its full stop; else it is empty.
QString StorePreviewPages(int value);

// Removes the application's settings with everything under them, and the
// company's folder (or key) when that is left empty.
ProfileRemoval RemoveProfile();

}  // namespace drusk
