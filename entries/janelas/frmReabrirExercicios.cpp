/*
 * Lists the closing dates of the current company in a box and reopens either the year of the
 * chosen date or every closed year. aoCarregar fills the box from the database, and each of the
 * two "Abrir" buttons leads to its own handler. A handler accepts the dialog only after the
 * reopening call returns without an error, so the caller can read an accepted dialog as work done.
 */
#include "frmReabrirExercicios.h"

#include "ApoioJanelas.h"
#include "core/banco/ErroBanco.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Reabertura.h"
#include "entries/nucleo/Verificacoes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

frmReabrirExercicios::frmReabrirExercicios(QWidget* parent) : FormularioDialogo(parent)
{
    setObjectName(u"frmReabrirExercicios"_s);
    setWindowTitle(u"Reabertura de Exercícios"_s);
    cboEncerramentos = Nomeado(new QComboBox, u"cboEncerramentos"_s);
    // Editable, so a closing date can be typed as well as picked; cmdAbrir_Click therefore has to
    // parse the text and cannot rely on a list index.
    cboEncerramentos->setEditable(true);
    cmdAbrir = Nomeado(new QPushButton(u"Abrir"_s), u"cmdAbrir"_s);
    cmdContinuar = Nomeado(new QPushButton(u"Abrir"_s), u"cmdContinuar"_s);
    cmdCancelar = Nomeado(new QPushButton(u"Cancelar"_s), u"cmdCancelar"_s);

    auto* umAno =
        Nomeado(new QGroupBox(u"Abrir exercício por data de encerramento"_s), u"frmAbreAno"_s);
    auto* a = new QHBoxLayout(umAno);
    a->addWidget(new QLabel(u"Data do encerramento"_s));
    a->addWidget(cboEncerramentos);
    a->addWidget(cmdAbrir);
    auto* todos = Nomeado(new QGroupBox(u"Abrir todos os exercícios"_s), u"frmAbreTodos"_s);
    auto* t = new QHBoxLayout(todos);
    auto* texto = new QLabel(u"Todos os exercícios fechados da empresa em uso serão reabertos. "
                             "Após as correções, poderão ser novamente fechados de forma fácil e "
                             "rápida."_s);
    texto->setWordWrap(true);
    t->addWidget(texto, 1);
    t->addWidget(cmdContinuar);
    auto* v = new QVBoxLayout(this);
    v->addWidget(Rotulo(u"lblTitulo"_s, u"Reabertura de Exercício"_s));
    v->addWidget(umAno);
    v->addWidget(todos);
    v->addWidget(cmdCancelar, 0, Qt::AlignRight);

    connect(cmdAbrir, &QPushButton::clicked, this, [this] { cmdAbrir_Click(); });
    connect(cmdContinuar, &QPushButton::clicked, this, [this] { cmdContinuar_Click(); });
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void frmReabrirExercicios::aoCarregar()
{
    // Emptied first, so that loading again does not list the same dates twice.
    cboEncerramentos->clear();
    try {
        // A failed read is reported and the dialog stays usable: a date can still be typed, and
        // reopening all years does not need the list.
        for (const QDate& d : DatasEncerramento(ConexaoBanco, CodEmpresaAtual))
            cboEncerramentos->addItem(TextoData(d));
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Não foi possível ler os encerramentos."_s, e.descricao());
    }
    // Adding the first item to an empty box makes it current. Clearing the index and the text
    // leaves no year preselected, so a click on cmdAbrir without a choice gets the warning.
    cboEncerramentos->setCurrentIndex(-1);
    cboEncerramentos->setEditText(QString());
}

void frmReabrirExercicios::cmdAbrir_Click()
{
    if (cboEncerramentos->currentText().trimmed().isEmpty()) {
        Mensagem(u"Escolha um encerramento"_s);
        return;
    }
    const QDate data = LeData(cboEncerramentos->currentText());
    // Text that is not a date gets the same message as an empty box, before the database is
    // touched.
    if (!data.isValid()) {
        Mensagem(u"Escolha um encerramento"_s);
        return;
    }
    try {
        ReabreExercicio(ConexaoBanco, CodEmpresaAtual, data);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"O exercício não foi reaberto."_s, e.descricao());
        // The dialog stays open with the chosen date, so the user can try again or cancel.
        return;
    }
    Mensagem(u"Exercício reaberto com sucesso"_s);
    accept();
}

void frmReabrirExercicios::cmdContinuar_Click()
{
    // Takes no date and ignores whatever stands in cboEncerramentos; the click acts at once, with
    // no question asked here.
    try {
        ReabreTodosExercicios(ConexaoBanco, CodEmpresaAtual);
    } catch (const ErroBanco& e) {
        AvisaFalha(u"Os exercícios não foram reabertos."_s, e.descricao());
        return;
    }
    Mensagem(u"Reabertura concluída com sucesso"_s);
    accept();
}
