#include "janelas/ApoioDiario.h"

#include "apoio/JanelasApoio.h"
#include "encerramento/Encerramentos.h"
#include "interface/Mensagens.h"
#include "nucleo/LancamentosDiario.h"
#include "nucleo/ProgramaDiario.h"
#include "programa/EstadoPrograma.h"
#include "relatorio/TextoRelatorio.h"
#include "telas/ControlesLivro.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

bool LePeriodoDiario(QLineEdit* dataI, QLineEdit* dataF, QDate& inicio, QDate& fim)
{
    const auto recusa = [](const QString& texto, QLineEdit* foco) {
        Mensagem(texto, BotoesMensagem::Ok, IconeMensagem::Informacao, u"Aviso"_s);
        foco->setFocus();
        return false;
    };
    inicio = LeDataLivro(dataI->text());
    if (!inicio.isValid())
        return recusa(u"Por favor, informe a data inicial do livro caixa."_s, dataI);
    fim = LeDataLivro(dataF->text());
    if (!fim.isValid())
        return recusa(u"Por favor, informe a data final do livro caixa."_s, dataF);
    if (fim < inicio)
        return recusa(u"A data inicial deve ser igual ou anterior a data final."_s, dataI);
    return true;
}

QTreeWidget* ListaDiario(QWidget* pai)
{
    return ListaLivro(
        u"lvwLista"_s,
        {u"Data"_s, u"Débito"_s, u"Crédito"_s, u"Historico"_s, u"No. Doc."_s, u"Valor"_s}, {0, 3},
        pai);
}

void CorrigeNumeroLivro(QLineEdit* numero)
{
    if (NumeroLivro(numero->text()) == 0)
        numero->setText(u"1"_s);
}

void LigaControlesDiario(const ControlesDiario& c, const std::function<void()>& verifica,
                         const std::function<void()>& exibir, const std::function<void()>& imprimir)
{
    QObject::connect(c.dataF, &QLineEdit::textChanged, c.tela, [c, verifica](const QString& t) {
        if (t.size() != 10)
            return;
        c.exibir->setFocus();
        verifica();
    });
    QObject::connect(c.exibir, &QPushButton::clicked, c.tela, [exibir] { SemFalhaBanco(exibir); });
    QObject::connect(c.imprimir, &QPushButton::clicked, c.tela,
                     [imprimir] { SemFalhaBanco(imprimir); });
    QObject::connect(c.manual, &QPushButton::clicked, c.tela,
                     [tela = c.tela] { AbreAjudaVideo(u"18 Livro Diario"_s, tela); });
    QObject::connect(c.fechar, &QPushButton::clicked, c.tela, &QWidget::close);
}

std::optional<bool> AnoEncerradoDaData(const QString& texto)
{
    const QDate data = LeDataLivro(texto);
    if (!data.isValid())
        return std::nullopt;
    try {
        return DataEncerramentoDoAno(ConexaoBanco, CodEmpresaAtual, data.year()).isValid();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ListaLancamentosDiario(const ListagemDiario& c, bool contasComNome, LinhasLivro& linhas)
{
    QDate inicio, fim;
    if (!LePeriodoDiario(c.dataI, c.dataF, inicio, fim))
        return false;
    CorrigeNumeroLivro(c.numero);
    const ProgramaDiario& programa = DiarioAtual();
    linhas = LeLancamentosDiario(ConexaoBanco,
                                 {CodEmpresaAtual, programa.demonstracoes().regime, contasComNome,
                                  programa.historicoComFornecedor},
                                 inicio, fim);
    c.periodoV->setText(c.dataI->text() + u" à "_s + c.dataF->text());
    c.inicial->setText(c.dataI->text());
    c.final->setText(c.dataF->text());
    PreencheLista(c.lista, linhas);
    c.lista->setFocus();
    return true;
}
