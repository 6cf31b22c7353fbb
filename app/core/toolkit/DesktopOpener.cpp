#include "DesktopOpener.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace vorn {

QString desktopOpenerArgument(const QString& target) {
    // One letter before the colon would be a drive, never a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // An empty text names no file, not the current folder.
    if (target.isEmpty() || scheme.match(target).hasMatch() || target.startsWith('/')) {
        return target;
    }
    // Joined by hand: QDir takes a path beginning with ":" for one of the program's own
    // resources, which counts as absolute and would go as it stands.
    QString folder = QDir::currentPath();
    if (!folder.endsWith('/')) {
        folder += '/';
    }
    return folder + target;
}

bool openWithDesktop(const QString& target, QObject* owner, std::function<void()> failed) {
    if (target.trimmed().isEmpty()) {
        return false;
    }
    auto* opener = new QProcess(owner);
    // Nothing is read from the opener: its messages go where the program's own go, and no
    // pipe of ours stays open in the program it starts.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    // Each way ends once: an opener that cannot start sends no finished signal, and one that
    // ran (a crash included) is told by its finished signal alone.
    auto end = [opener, failed = std::move(failed)](bool ok) {
        opener->deleteLater();
        if (!ok && failed) {
            failed();
        }
    };
    QObject::connect(opener, &QProcess::finished, opener,
                     [end](int code, QProcess::ExitStatus status) {
                         end(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            end(false);
        }
    });
    opener->start(QStringLiteral("xdg-open"), {desktopOpenerArgument(target)});
    return true;
}

} // namespace vorn
