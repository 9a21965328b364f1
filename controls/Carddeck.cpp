// SPDX-License-Identifier: GPL-3.0-or-later
#include "Carddeck.h"

#include <array>

#include "CardPictures.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

namespace quillmoor {

namespace {
// As players of the language name the cards: "queen of hearts".
constexpr std::array<const char *, 14> RankWords = {
    "", QT_TRANSLATE_NOOP("TCarddeck", "ace"), QT_TRANSLATE_NOOP("TCarddeck", "two"),
    QT_TRANSLATE_NOOP("TCarddeck", "three"), QT_TRANSLATE_NOOP("TCarddeck", "four"),
    QT_TRANSLATE_NOOP("TCarddeck", "five"), QT_TRANSLATE_NOOP("TCarddeck", "six"),
    QT_TRANSLATE_NOOP("TCarddeck", "seven"), QT_TRANSLATE_NOOP("TCarddeck", "eight"),
    QT_TRANSLATE_NOOP("TCarddeck", "nine"), QT_TRANSLATE_NOOP("TCarddeck", "ten"),
    QT_TRANSLATE_NOOP("TCarddeck", "jack"), QT_TRANSLATE_NOOP("TCarddeck", "queen"),
    QT_TRANSLATE_NOOP("TCarddeck", "king")};
// By CardSuit, 1..4.
constexpr std::array<const char *, 5> SuitWords = {
    "", QT_TRANSLATE_NOOP("TCarddeck", "clubs"), QT_TRANSLATE_NOOP("TCarddeck", "diamonds"),
    QT_TRANSLATE_NOOP("TCarddeck", "hearts"), QT_TRANSLATE_NOOP("TCarddeck", "spades")};

QString Word(const char *text) { return QCoreApplication::translate("TCarddeck", text); }
}  // namespace

QString CardName(TCardNum num) {
    if (num == 0) return Word(QT_TRANSLATE_NOOP("TCarddeck", "face down"));
    if (num == JokerCardNum) return Word(QT_TRANSLATE_NOOP("TCarddeck", "joker"));
    if (num > JokerCardNum) return Word(QT_TRANSLATE_NOOP("TCarddeck", "no card"));
    const TRankSuit rs = CardRankSuit(num);
    //: A card's name: %1 its rank ("queen"), %2 its suit ("hearts")
    return QCoreApplication::translate("TCarddeck", "%1 of %2")
        .arg(Word(RankWords[rs.Rank]), Word(SuitWords[rs.Suit]));
}

TRankSuit CardRankSuit(TCardNum num) {
    std::uint8_t rank = num;
    std::uint8_t suit = 4;
    while (rank > 13) {
        rank = std::uint8_t(rank - 13);
        suit = std::uint8_t(suit - 1);
    }
    return {rank, suit};
}

QString CardPictureName(TCardNum num, TCardBack back) {
    if (num == 0) return QStringLiteral("CARDBACK%1").arg(back);
    if (num == JokerCardNum) return QStringLiteral("JOKER");
    if (num > JokerCardNum) return {};   // no card: the suit would run off SuitNames
    const TRankSuit rs = CardRankSuit(num);
    return QString::fromLatin1(SuitNames.at(rs.Suit)) + QString::number(rs.Rank);
}

TCarddeck::TCarddeck(QWidget *parent) : TGraphicControl(parent) {
    // The card covers its whole rectangle, so the parent need not erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(CardWidth, CardHeight);
    watchParent();
    update();
}

// The corners take the parent's colour, but an opaque child is not repainted with its
// parent, and a card with a palette of its own may not even hear of the change.
void TCarddeck::watchParent() {
    if (m_watchedParent == parentWidget()) return;
    if (m_watchedParent) m_watchedParent->removeEventFilter(this);
    m_watchedParent = parentWidget();
    if (m_watchedParent) m_watchedParent->installEventFilter(this);
}

bool TCarddeck::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange) watchParent();
    return TGraphicControl::event(event);
}

bool TCarddeck::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_watchedParent && event->type() == QEvent::PaletteChange) update();
    return false;
}

void TCarddeck::setCardBack(TCardBack back) {
    if (back == m_cardBack) return;
    m_cardBack = back;
    if (m_cardNum == 0) update();
}

void TCarddeck::setCardNum(TCardNum num) {
    if (num == m_cardNum) return;
    m_cardNum = num;
    const TRankSuit rs = CardRankSuit(num);
    m_cardRank = rs.Rank;
    m_cardSuit = rs.Suit;
    update();
}

void TCarddeck::setCardColor(TColor color) {
    if (color == m_cardColor) return;
    m_cardColor = color;
    update();   // also face down or the joker, though those never change colour
}

void TCarddeck::Paint(QPainter &painter) const {
    // Only faces are tinted, and only when the colour is not white.
    const bool face = m_cardNum != 0 && m_cardNum != JokerCardNum;
    const bool tinted = face && m_cardColor != clWhite;
    const CardPictureKey key{m_cardNum, std::uint8_t(m_cardNum == 0 ? m_cardBack : 0),
                             tinted ? ToQRgb(m_cardColor) : NoTint, parentBackground().rgb(),
                             size()};
    if (const QImage *picture = CardPicture(key))
        painter.drawImage(0, 0, *picture);
    else
        PaintCorners(painter, size(), key.corners);   // no such picture: corners only
}

void TCarddeck::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    Paint(painter);
}

void SetPanelColor(QWidget &panel, TColor color) {
    QPalette palette = panel.palette();
    palette.setColor(panel.backgroundRole(), ToQColor(color));
    panel.setPalette(palette);
    panel.setAutoFillBackground(true);
}

}  // namespace quillmoor
