#include "Locale.h"

#include "NumberText.h"

#include <QLocale>

#include <clocale>

namespace vorn {

char localeDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // Number text is single-byte; a separator outside ASCII cannot be typed into the value
    // boxes, which accept only "." and ",", so the nearer of the two stands in.
    if (point.size() == 1 && point[0].unicode() < 0x80) {
        return static_cast<char>(point[0].unicode());
    }
    return point == QStringLiteral("\u066B") ? ',' : '.';
}

QString localeDateSeparator() {
    bool quoted = false;
    for (const QChar c : QLocale().dateFormat(QLocale::ShortFormat)) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && (c.isPunct() || c.isSymbol())) {
            return QString(c);
        }
    }
    return QStringLiteral("/");
}

void applyLocale() {
    setDecimalSeparator(localeDecimalSeparator());
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace vorn
