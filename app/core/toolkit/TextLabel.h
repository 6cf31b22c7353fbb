#pragma once
// A label for text the program did not write itself: a value read from the database or
// typed by the user. It shows the text exactly as stored, never as rich text (a literature
// reference holding "<b>" shows those characters), and wraps it between words, or inside a
// word too long for the line, so that a long name without blanks neither widens its window
// nor is cut. The text asks for no width: the label takes the width its layout gives it,
// and its height follows the lines the text needs at that width.
#include <QLabel>

namespace vorn {

class TextLabel : public QLabel {
    Q_OBJECT
public:
    explicit TextLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins textMargins() const;
};

} // namespace vorn
