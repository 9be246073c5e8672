#include "profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "resource.h"
#include "string_table.h"

namespace {

const QString kCompany = QStringLiteral("Local AppWizard-Generated Applications");
const QString kSection = QStringLiteral("Settings");
const QString kPreviewPages = QStringLiteral("Settings/PreviewPages");

QString AppName() {
    return LoadString(AFX_IDS_APP_TITLE);
}

QSettings OpenProfile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kCompany, AppName());
}

// The group must exist after every start even when it holds nothing. The
// registry and property lists keep an empty group once a value was put in
// and taken out again; an INI file keeps it as a bare section line, which
// QSettings reads without complaint but never writes itself.
void EnsureSection(QSettings& settings) {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    if (!settings.childGroups().contains(kSection)) {
        const QString probe = kSection + QStringLiteral("/_");
        settings.setValue(probe, 0);
        settings.remove(probe);
        settings.sync();
    }
#else
    const QString path = settings.fileName();
    const QByteArray header = QByteArray("[") + kSection.toUtf8() + "]";
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!file.atEnd()) {
            if (file.readLine().trimmed() == header) {
                return;
            }
        }
        file.close();
    }
    QDir().mkpath(QFileInfo(path).path());
    if (file.open(QIODevice::Append | QIODevice::Text)) {
        file.write(header + "\n");
    }
#endif
}

}  // namespace

void CProfile::Load() {
    QSettings settings = OpenProfile();
    EnsureSection(settings);
    m_previewPages = settings.value(kPreviewPages, 0).toInt();
}

void CProfile::Save() const {
    if (m_previewPages == 0) {
        return;
    }
    QSettings settings = OpenProfile();
    settings.setValue(kPreviewPages, m_previewPages);
    settings.sync();
}

bool CProfile::Unregister() {
    QString location;
    {
        QSettings settings = OpenProfile();
        settings.clear();
        settings.sync();
        location = settings.fileName();
    }
#ifdef Q_OS_WIN
    QSettings company(QSettings::NativeFormat, QSettings::UserScope, kCompany);
    company.remove(AppName());
    company.sync();
    if (company.childGroups().isEmpty() && company.childKeys().isEmpty()) {
        QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
        software.remove(kCompany);
    }
    return true;
#else
    QFile::remove(location);
    QDir().rmdir(QFileInfo(location).path());  // only succeeds when left empty
    return !QFileInfo::exists(location);
#endif
}

QString CProfile::Location() {
    return OpenProfile().fileName();
}
