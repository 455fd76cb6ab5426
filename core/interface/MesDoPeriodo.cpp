#include "MesDoPeriodo.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace {

class MesDoPeriodo : public QObject {
public:
    MesDoPeriodo(QComboBox* meses, QLineEdit* inicio, QLineEdit* fim,
                 std::function<void(int)> preenche)
        : QObject(meses), meses_(meses), inicio_(inicio), fim_(fim), preenche_(std::move(preenche))
    {
        meses->installEventFilter(this);
        QObject::connect(meses, &QComboBox::activated, this, [this](int mes) { escolhe(mes); });
        for (QLineEdit* data : {inicio, fim})
            QObject::connect(data, &QLineEdit::textChanged, this, [this] { confere(); });
        QPalette paleta = meses->palette();
        for (const QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
            paleta.setColor(grupo, QPalette::PlaceholderText,
                            paleta.color(grupo, QPalette::ButtonText));
        meses->setPalette(paleta);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Wheel)
            return true;
        if (evento->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            meses_->showPopup();
            return true;
        default:
            return false;
        }
    }

private:
    void escolhe(int mes)
    {
        if (mes < 0)
            return;
        preenchendo_ = true;
        preenche_(mes);
        preenchendo_ = false;
        inicioEscolhido_ = inicio_->text();
        fimEscolhido_ = fim_->text();
    }
    void confere()
    {
        if (!preenchendo_ && meses_->currentIndex() >= 0 &&
            (inicio_->text() != inicioEscolhido_ || fim_->text() != fimEscolhido_))
            meses_->setCurrentIndex(-1);
    }

    QComboBox* meses_;
    QLineEdit* inicio_;
    QLineEdit* fim_;
    std::function<void(int)> preenche_;
    bool preenchendo_ = false;
    QString inicioEscolhido_;
    QString fimEscolhido_;
};

} // namespace

void LigaMesAoPeriodo(QComboBox* meses, QLineEdit* inicio, QLineEdit* fim,
                      std::function<void(int mes)> preenche)
{
    new MesDoPeriodo(meses, inicio, fim, std::move(preenche));
}
