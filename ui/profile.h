#pragma once

#include <QString>

// The program's per-user profile: QSettings in the platform's native format
// under organisation "Local AppWizard-Generated Applications" and application
// "The Drusk v2.0", group "Settings". Only "PreviewPages" is ever read or
// written there.
class CProfile {
public:
    // Creates the profile with its "Settings" group when missing, then reads
    // "PreviewPages" (0 when absent).
    void Load();

    // Writes "PreviewPages" back, only when the value read was not 0.
    void Save() const;

    // Removes the application's settings with everything under them, and the
    // organisation's folder (or key) when that is left empty. True when the
    // profile is gone afterwards.
    bool Unregister();

    int PreviewPages() const { return m_previewPages; }

    // Where the profile lives: its file, or its registry key on Windows.
    static QString Location();

private:
    int m_previewPages = 0;
};
