// The settings in the registry, through QSettings: each value is written
// whole by the registry itself, and nothing but our key is ever touched.
#include <QCoreApplication>
#include <QSettings>

#include "res/resource_ids.h"
#include "shell/profile_store.h"
#include "shell/profile_text.h"
#include "templates/string_table.h"

namespace drusk {

namespace {

QString Company() {
    return QString::fromLatin1(kProfileCompany);
}

QString ValueKey() {
    return QString::fromLatin1(kProfileGroup) + QLatin1Char('/') +
           QString::fromLatin1(kPreviewPagesKey);
}

QSettings OpenProfile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Company(),
                     SourceString(AFX_IDS_APP_TITLE));
}

}  // namespace

QString ProfileLocation() {
    return OpenProfile().fileName();
}

bool PrepareProfile() {
    // The group must exist after every start even when it holds nothing; the
    // registry keeps an empty key once a value was put in and taken out again.
    QSettings settings = OpenProfile();
    const QString group = QString::fromLatin1(kProfileGroup);
    if (!settings.childGroups().contains(group)) {
        const QString probe = group + QStringLiteral("/_");
        settings.setValue(probe, 0);
        settings.remove(probe);
        settings.sync();
    }
    return true;
}

std::optional<QByteArray> StoredPreviewPages() {
    const QSettings settings = OpenProfile();
    const QVariant value = settings.value(ValueKey());
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toUtf8();
}

// The registry has no protection of a key a user would set by hand that a
// write could take away: nothing is ever reported.
QString StorePreviewPages(int value) {
    if (StoredNumber(StoredPreviewPages()) == value) {
        return {};
    }
    QSettings settings = OpenProfile();
    settings.setValue(ValueKey(), value);
    settings.sync();
    return {};
}

ProfileRemoval RemoveProfile() {
    QSettings settings = OpenProfile();
    settings.clear();
    settings.sync();
    if (settings.status() != QSettings::NoError || !settings.allKeys().isEmpty()) {
        return {
            false,
            QCoreApplication::translate("Profile", "%1: access denied").arg(settings.fileName())};
    }
    QSettings company(QSettings::NativeFormat, QSettings::UserScope, Company());
    company.remove(SourceString(AFX_IDS_APP_TITLE));
    company.sync();
    if (company.childGroups().isEmpty() && company.childKeys().isEmpty()) {
        QSettings software(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat);
        software.remove(Company());
    }
    return {};
}

}  // namespace drusk
