/*
 * Sets up and reads the controls shared by the declaration windows. The establishment's boxes work
 * as a chain: the lookup only writes the code, and the code box's change signal then fetches the
 * name, so typing and choosing take the same path. Dates travel as dd/MM/yyyy text, the one format
 * that both the filling and the reading functions use.
 */
#include "CamposDeclaracao.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/MascaraCaixaTexto.h"
#include "core/interface/Mensagens.h"
#include "core/interface/TeclasControle.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

QComboBox* CriaListaMeses(const QString& nome)
{
    auto* lista = Nomeado(new QComboBox, nome);
    lista->addItems({u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s, u"Junho"_s,
                     u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s, u"Novembro"_s,
                     u"Dezembro"_s});
    lista->setPlaceholderText(u"Mês"_s);
    // Adding items to an empty list selects the first, so the selection is removed to let the
    // placeholder show.
    lista->setCurrentIndex(-1);
    return lista;
}

void PreenchePeriodoDoMes(QLineEdit* inicio, QLineEdit* fim, int mes, int ano)
{
    const QDate primeiro(ano, mes, 1);
    inicio->setText(primeiro.toString(u"dd/MM/yyyy"_s));
    // The month's length gives the last day: month 2 of 2024 ends on 29/02/2024. A month outside 1
    // to 12 makes both dates invalid and leaves both boxes empty.
    fim->setText(QDate(ano, mes, primeiro.daysInMonth()).toString(u"dd/MM/yyyy"_s));
}

void PreparaCaixaData(QLineEdit* caixa, const QString& rotulo)
{
    // Ten characters hold the date with its two slashes.
    caixa->setMaxLength(10);
    new MascaraCaixaTexto(
        caixa,
        [](QLineEdit*, int tecla) {
            // Digits and backspace (8) keep their code; any other key answers 0.
            return (tecla >= '0' && tecla <= '9') || tecla == 8 ? tecla : 0;
        },
        MascaraCaixaTexto::Barras::InsereBarrasData);
    Teclas(caixa).data(rotulo);
}

void LigaEstabelecimento(QLineEdit* codigo, QLineEdit* nome, QPushButton* busca)
{
    QObject::connect(busca, &QPushButton::clicked, codigo, [codigo] {
        CarregaBuscaGenerica(ConexaoBanco, u"CdPessoa, DsPessoa"_s,
                             u"TipoRelCom = 'ESTA' AND CodEmpresa = ?"_s, u"CdPessoa"_s,
                             u"CGePessoa"_s, u"Estabelecimentos"_s, 2, {CodEmpresaAtual});
        codigo->setText(CodigoSelecionado);
    });
    // Runs at each change of the text, so a code typed in three keystrokes queries three times.
    QObject::connect(codigo, &QLineEdit::textChanged, nome, [nome](const QString& texto) {
        // Cleared before the query, so an empty code or a failed query leaves no earlier name
        // beside the new code.
        nome->clear();
        if (texto.isEmpty())
            return;
        try {
            nome->setText(ValorSQL(ConexaoBanco,
                                   u"SELECT DsPessoa FROM CGePessoa WHERE CdPessoa = ? AND "
                                   u"CodEmpresa = ? ORDER BY TipoRelCom LIMIT 1"_s,
                                   {texto, CodEmpresaAtual})
                              .toString());
            // A name longer than its box shows from its start.
            nome->setCursorPosition(0);
        } catch (const ErroBanco& e) {
            Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
        }
    });
}

std::optional<PeriodoDeclaracao> LePeriodo(const QLineEdit* inicio, const QLineEdit* fim)
{
    const QDate i = QDate::fromString(inicio->text(), u"dd/MM/yyyy"_s);
    const QDate f = QDate::fromString(fim->text(), u"dd/MM/yyyy"_s);
    // Equal dates pass as a period of one day; 31/02/2024 is no date and answers nullopt.
    if (!i.isValid() || !f.isValid() || i > f)
        return std::nullopt;
    return PeriodoDeclaracao{i, f};
}

QDate DataDaCaixa(const QLineEdit* caixa)
{
    return QDate::fromString(caixa->text(), QStringLiteral("dd/MM/yyyy"));
}

void AvisoDeclaracao(const QString& texto, QWidget* foco, const QString& titulo,
                     IconeMensagem icone)
{
    Mensagem(texto, BotoesMensagem::Ok, icone, titulo);
    if (foco)
        foco->setFocus();
}
