#pragma once

#include "core/interface/Formulario.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the presumed-profit computation windows share: their month list, captions, buttons,
// amount boxes and the company's years of activity.

// "Janeiro" to "Dezembro".
const QStringList& MesesApuracao();

// The label in bold, its font scaled.
QLabel* Negrito(QLabel* rotulo, double escala = 1);

QPushButton* BotaoApuracao(const QString& nome, const QString& texto);

// An amount box: starts at "0", right-aligned, typed through the money mask with its whole text
// selected on entry; Enter moves on while it holds an amount above 0, and a text that is no
// amount turns back into "0" when left.
QLineEdit* CaixaValorApuracao(const QString& nome);

// The current company's name and start of activity; none after a database failure, which is
// told in a box.
struct EmpresaApuracao {
    QString nome;
    QDate inicio;
};
std::optional<EmpresaApuracao> LeEmpresaApuracao();

// The years a company can compute: from the year of its start of activity to today's. None
// (after a message) when the start is missing or after today.
QVector<int> AnosDeAtividade(const QDate& inicio, const QDate& hoje);

// Fills the year list with the years of activity and selects the last (today's); false, with
// the list left empty, when there is none.
bool PreencheAnos(QComboBox* cboAno, const QDate& inicio, const QDate& hoje);

// A computation window's set-up, run when it is first shown (coming back from its report, slip
// or prompt keeps what was chosen and typed): the template, the company's name and years of
// activity, today's period in today's year, and the computation. Without a year it closes.
class FormularioApuracao : public Formulario {
    Q_OBJECT
public:
    QLabel* lblEmpresaV;
    QComboBox* cboAno;

protected:
    explicit FormularioApuracao(QWidget* parent);
    void aoAtivar() override;

    virtual void MontaTabela() = 0;
    virtual void selecionaPeriodoAtual(const QDate& hoje) = 0;
    // The chosen year or period read and computed.
    virtual void escolhePeriodo() = 0;

    const QDate& inicio() const { return inicio_; }

private:
    bool prepara();

    bool preparada_ = false;
    QDate inicio_;
};
