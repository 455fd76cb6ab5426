/*
 * Gives the entry windows their shared pieces: the person registration handshake, help, lookups,
 * the list of entries and the access key of a cancelled NF-e. The list works by keys:
 * PreencheListaLancamentos stores one in each row, EscolheNaLista finds a row by it and
 * CodigoSelecionadoNaLista turns it back into the entry's code. PreparaCadastroPessoa and
 * PessoaDoCadastro are a pair around the registration of a person and talk through global
 * variables.
 */
#include "ApoioJanelas.h"

#include "chart/apoio/JanelasApoio.h"
#include "core/buscas/BuscaGenerica.h"
#include "core/config/EnderecosWeb.h"
#include "core/interface/ColunasLista.h"
#include "core/interface/JanelaDisponivel.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/programa/ChaveAcesso.h"
#include "core/programa/EstadoPrograma.h"
#include "entries/nucleo/Busca.h"
#include "entries/nucleo/Gravacao.h"
#include "entries/nucleo/Regime.h"

#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

void PreparaCadastroPessoa(bool busca)
{
    // Clears the result of an earlier registration, which PessoaDoCadastro would otherwise take
    // for a new one.
    NovoCadastroPessoa = 0;
    CadastroPessoaPendente = busca;
}

qint64 PessoaDoCadastro()
{
    // The pending mark is dropped whatever the outcome; 0 tells the caller that no person was
    // registered.
    CadastroPessoaPendente = false;
    return NovoCadastroPessoa == 1 ? qint64(qint32(OrigemCadastroPessoa)) : 0;
}

bool LivrosPresumido()
{
    return RegimeLancamentos() == u"LP"_s;
}

void AbreAjudaLancamentos(QWidget* pai)
{
    AbreAjudaVideo(LivrosPresumido() ? u"Lancamentos"_s : u"Lancamentos SS"_s, pai,
                   EnderecoPaginaVideos());
}

void EscolheEspecie(QLineEdit* caixa)
{
    CarregaBuscaGenerica(ConexaoBanco, u"SqDominio, CdEscolha, DsEscolha "_s, u"CdDominio = ?"_s,
                         u"DsEscolha COLLATE portugues"_s, u"CGeDominio"_s, u"Instrucao"_s, 11,
                         {u"DOCFISCAL"_s}, caixa->text());
    // An empty choice keeps the kind already in the box.
    if (!CodigoSelecionado.isEmpty())
        caixa->setText(CodigoSelecionado);
}

void ContaUsoCFOP(const QString& cfop)
{
    bool ok = false;
    const int codigo = cfop.toInt(&ok);
    // Only a CFOP that reads as a whole number is counted: "5102" is, an empty text is not.
    if (ok)
        ContaUso(ConexaoBanco, u"cfop"_s, codigo);
}

void AbreNotaFiscal(qint64 cdDoc, const QString& cfop, qint64 codLancamento, QWidget* pai)
{
    QWidget* janela = CriaJanelaDisponivel(u"frmLanNF"_s);
    if (!janela)
        return;
    // The flags are passed on because setParent without them would turn the window into a plain
    // child drawn inside its parent.
    janela->setParent(pai, janela->windowFlags());
    // Writing through the "text" property serves boxes and labels alike, and a control the window
    // lacks is skipped.
    const auto escreve = [janela](const char* controle, const QString& texto) {
        if (QWidget* c = janela->findChild<QWidget*>(QString::fromLatin1(controle)))
            c->setProperty("text", texto);
    };
    // The code loads the note, whose stored CFOP the entry's then replaces.
    escreve("txtCodigo", QString::number(cdDoc));
    if (!cfop.isEmpty())
        escreve("txtCfop", cfop);
    escreve("lblCodLan", QString::number(codLancamento));
    MostraJanela(janela, true);
}

QTreeWidget* CriaListaLancamentos(QWidget* pai)
{
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(u"lvwLista"_s);
    lista->setRootIsDecorated(false);
    lista->setHeaderLabels(
        {u"Data"_s, u"Débito"_s, u"Crédito"_s, u"Histórico"_s, u"Nº Doc"_s, u"Valor"_s});
    lista->header()->resizeSection(3, 300);
    // The value ends the row: a long history never pushes it out of sight.
    MantemUltimaColunaVisivel(lista);
    return lista;
}

void PreencheListaLancamentos(QTreeWidget* lista, const QList<LinhaLancamento>& linhas)
{
    lista->clear();
    for (const LinhaLancamento& l : linhas) {
        auto* item = new QTreeWidgetItem(lista, {TextoData(l.data), l.debito, l.credito,
                                                 l.historico + u" "_s, l.documento + u" "_s,
                                                 ValorDaLista(l.valor)});
        // The key is "C" and the code, so entry 42 gets "C42"; CodigoSelecionadoNaLista depends on
        // the prefix being one character.
        item->setData(0, Qt::UserRole, u"C"_s + QString::number(l.codigo));
        for (int c : {1, 2, 4, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Filled before its window shows (the search opening on its year): fitted now.
    AjustaColunasAoConteudo(lista);
}

void EscolheNaLista(QTreeWidget* lista, const QString& chave)
{
    // An empty key, or one that no row has, leaves the current selection alone.
    for (int i = 0; !chave.isEmpty() && i < lista->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* item = lista->topLevelItem(i);
            item->data(0, Qt::UserRole).toString() == chave) {
            lista->setCurrentItem(item);
            lista->scrollToItem(item);
            return;
        }
}

qint64 CodigoSelecionadoNaLista(QTreeWidget* lista)
{
    QTreeWidgetItem* item = lista->currentItem();
    // A row can be current without being selected, so both are tested before its code is used.
    if (!item || !item->isSelected())
        return 0;
    return item->data(0, Qt::UserRole).toString().mid(1).toLongLong();
}

bool ExigeChaveAcesso(const QString& especie, const QString& situacao)
{
    static const QStringList semValores{u"02"_s, u"03"_s, u"04"_s, u"05"_s};
    // Only the first two characters of the situation count, so a list text that goes on after "02"
    // matches as well.
    return especie.trimmed() == u"55"_s && semValores.contains(situacao.left(2));
}

void DeclaraCaixaChaveAcesso(QLineEdit* caixa)
{
    caixa->setMaxLength(44);
    // The validator keeps out anything but digits, yet accepts a short or empty text; the complete
    // key is tested in ChaveAcessoDigitada. The box owns the validator.
    caixa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), caixa));
    Teclas(caixa).selecionaAoEntrar().enterAvanca();
}

std::optional<QString> ChaveAcessoDigitada(QLineEdit* caixa)
{
    const QString chave = caixa->text().trimmed();
    // A valid key isn't enough: it must also be of model 55. Otherwise the user gets the message
    // and the focus returns to the box, and the caller receives nullopt.
    if (ChaveAcessoValida(chave) && ModeloDaChave(chave) == u"55"_s)
        return chave;
    Mensagem(u"Informe a chave de acesso da NF-e cancelada: os 44 dígitos da nota, com o dígito "
             u"verificador."_s,
             BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    caixa->setFocus();
    return std::nullopt;
}

void AvisaFalha(const QString& oque, const QString& descricao)
{
    Mensagem(oque + u"\n"_s + descricao, BotoesMensagem::Ok, IconeMensagem::Critico, u"Aviso"_s);
}
