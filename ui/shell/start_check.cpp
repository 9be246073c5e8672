#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/start_check.h"
#include "shell/start_reports.h"

namespace drusk {

namespace {

QtMessageHandler g_previousHandler = nullptr;
// A message handler is a plain function: what it words its line with is
// kept here while the catch lasts.
const StartTexts* g_texts = nullptr;

// Qt's fatal start-up error lists what it has: "Available platform plugins
// are: a, b, c." That list is the useful part.
QString AvailablePlatforms(const QString& message) {
    const QString marker = QStringLiteral("Available platform plugins are: ");
    const qsizetype at = message.indexOf(marker);
    if (at < 0) {
        return {};
    }
    QString list = message.mid(at + marker.size()).trimmed();
    if (list.endsWith(QLatin1Char('.'))) {
        list.chop(1);
    }
    return list;
}

void OnStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // The plugin loader's warnings come before the fatal error and say
        // the same at length; everything else is Qt's to say.
        if (QByteArray(context.category != nullptr ? context.category : "") != "qt.qpa.plugin" &&
            g_previousHandler != nullptr) {
            g_previousHandler(type, context, message);
        }
        return;
    }
    const QString platform = QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"));
    PrintStartLine(FatalStartReport(platform, AvailablePlatforms(message), *g_texts));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

std::string TakeAwayUnusableScale() {
    const QByteArray text = qgetenv("QT_SCALE_FACTOR");
    if (text.isEmpty()) {
        return {};
    }
    bool ok = false;
    const double scale = text.toDouble(&ok);
    if (ok && std::isfinite(scale) && scale > 0) {
        return {};
    }
    qunsetenv("QT_SCALE_FACTOR");
    return text.toStdString();
}

void CatchFatalStart(const StartTexts& texts) {
    g_texts = &texts;
    g_previousHandler = qInstallMessageHandler(OnStartMessage);
}

void EndCatchingFatalStart() {
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    g_texts = nullptr;
}

}  // namespace drusk
