#include "ApoioJanelas.h"

#include "chart/apoio/JanelasApoio.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/ExisteTabela.h"
#include "core/banco/Recordset.h"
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

void PreencheEstabelecimentos(QComboBox* combo, bool soComNumero)
{
    combo->clear();
    if (!ExisteTabela(ConexaoBanco, u"filiais"_s))
        return;
    QString cnpj = ValorSQL(ConexaoBanco, u"SELECT cnpj FROM empresas WHERE codigo_empresa = ?"_s,
                            {CodEmpresaAtual})
                       .toString();
    cnpj.remove(u'.').remove(u'-').remove(u'/');
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT * FROM filiais WHERE cnpj_matriz = ?"_s +
                (soComNumero ? u" AND cnpj_cgcte <> ''"_s : QString()) +
                u" ORDER BY CASE WHEN tipo = 'M' THEN 0 ELSE 1 END, codigo"_s,
            {cnpj.left(14)});
    for (; !rs.eof(); rs.moveNext()) {
        const QString numero = rs.text(u"cnpj_cgcte"_s);
        const QString tipo = rs.text(u"tipo"_s) == u"M"_s ? u"matriz"_s : u"filial"_s;
        combo->addItem(InscricaoEstadualMostrada(numero) + u" ("_s + tipo + u")"_s,
                       rs.hasField(u"codigo"_s) ? rs.field(u"codigo"_s) : QVariant());
    }
}

void PreencheHistoricos(QComboBox* combo)
{
    combo->clear();
    if (!ExisteTabela(ConexaoBanco, u"historico"_s))
        return;
    Recordset rs;
    rs.open(ConexaoBanco,
            u"SELECT codigo, descricao FROM historico ORDER BY descricao COLLATE portugues"_s);
    for (; !rs.eof(); rs.moveNext())
        combo->addItem(rs.text(u"descricao"_s), rs.field(u"codigo"_s));
}

std::optional<ContaEscolhida> EscolheConta(const QString& picker, QWidget* pai,
                                           const QString& procura)
{
    // A picker that hid after an earlier choice is shown again as it was left.
    auto* seletor = pai->findChild<frmSeletorPlano*>(picker, Qt::FindDirectChildrenOnly);
    if (!seletor) {
        QWidget* janela = CriaJanelaDisponivel(picker);
        seletor = qobject_cast<frmSeletorPlano*>(janela);
        if (!seletor) {
            delete janela;
            return std::nullopt;
        }
        seletor->setParent(pai, seletor->windowFlags());
    }
    seletor->procura(procura);
    seletor->exec();
    const std::optional<ContaEscolhida> escolha = seletor->escolha();
    // Esc and the pickers that close after a choice unload it; the others stay with the caller.
    if (!escolha || seletor->descarregaAposEscolha()) {
        seletor->setParent(nullptr);
        seletor->deleteLater();
    }
    return escolha;
}

void PreparaCadastroPessoa(bool busca)
{
    NovoCadastroPessoa = 0;
    CadastroPessoaPendente = busca;
}

qint64 PessoaDoCadastro()
{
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

QString BuscaCfop(const QString& procura)
{
    CarregaBuscaGenerica(ConexaoBanco, u"codigo, descricao, NUso"_s, QString(), u"NUso, codigo"_s,
                         u"cfop"_s, u"CFOP"_s, 12, {}, procura);
    return CodigoSelecionado;
}

void EscolheEspecie(QLineEdit* caixa)
{
    CarregaBuscaGenerica(ConexaoBanco, u"SqDominio, CdEscolha, DsEscolha "_s, u"CdDominio = ?"_s,
                         u"DsEscolha COLLATE portugues"_s, u"CGeDominio"_s, u"Instrucao"_s, 11,
                         {u"DOCFISCAL"_s}, caixa->text());
    if (!CodigoSelecionado.isEmpty())
        caixa->setText(CodigoSelecionado);
}

void ContaUsoCFOP(const QString& cfop)
{
    bool ok = false;
    const int codigo = cfop.toInt(&ok);
    if (ok)
        ContaUso(ConexaoBanco, u"cfop"_s, codigo);
}

void AbreNotaFiscal(qint64 cdDoc, const QString& cfop, qint64 codLancamento, QWidget* pai)
{
    QWidget* janela = CriaJanelaDisponivel(u"frmLanNF"_s);
    if (!janela)
        return;
    janela->setParent(pai, janela->windowFlags());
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
        item->setData(0, Qt::UserRole, u"C"_s + QString::number(l.codigo));
        for (int c : {1, 2, 4, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Filled before its window shows (the search opening on its year): fitted now.
    AjustaColunasAoConteudo(lista);
}

void EscolheNaLista(QTreeWidget* lista, const QString& chave)
{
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
    if (!item || !item->isSelected())
        return 0;
    return item->data(0, Qt::UserRole).toString().mid(1).toLongLong();
}

void IniciaDocumento(const CaixasDocumento& c)
{
    for (QLineEdit* caixa : {c.valor, c.noDoc, c.serie, c.subSerie, c.chaveAcesso})
        if (caixa)
            caixa->clear();
    if (c.valor)
        c.valor->setEnabled(true);
    if (c.cfop)
        c.cfop->setText(u"0000"_s);
    if (c.especie)
        c.especie->setText(u"01"_s);
    if (c.situacao)
        c.situacao->setCurrentIndex(c.situacao->count() ? 0 : -1);
    for (QComboBox* pessoa : c.pessoas)
        pessoa->setEditText(QString());
}

bool ExigeChaveAcesso(const QString& especie, const QString& situacao)
{
    static const QStringList semValores{u"02"_s, u"03"_s, u"04"_s, u"05"_s};
    return especie.trimmed() == u"55"_s && semValores.contains(situacao.left(2));
}

void DeclaraCaixaChaveAcesso(QLineEdit* caixa)
{
    caixa->setMaxLength(44);
    caixa->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), caixa));
    Teclas(caixa).selecionaAoEntrar().enterAvanca();
}

std::optional<QString> ChaveAcessoDigitada(QLineEdit* caixa)
{
    const QString chave = caixa->text().trimmed();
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

void FiltroContaNaCaixa(QLineEdit* caixa)
{
    QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa](const QString& t) {
        QString s = t;
        s.replace(u',', u'.').remove(u'\'');
        s = s.toUpper();
        if (s != t) {
            const int pos = caixa->cursorPosition();
            caixa->setText(s);
            caixa->setCursorPosition(qMin(pos, int(s.size())));
        }
    });
}

bool TomaContaDigitada(QLineEdit* caixa, QLabel* codigo, const QString& picker, QLineEdit* nome)
{
    if (codigo->text().toInt() != 0 || caixa->text().trimmed().isEmpty())
        return true;
    const std::optional<ContaEscolhida> conta = ContaDigitada(picker, caixa->text());
    if (!conta) {
        caixa->setFocus(Qt::OtherFocusReason);
        caixa->selectAll();
        return false;
    }
    caixa->setText(conta->conta);
    caixa->setToolTip(conta->nome);
    if (nome)
        nome->setText(conta->nome);
    codigo->setText(QString::number(conta->codigo));
    return true;
}

void DeclaraCaixaConta(QLineEdit* caixa, QLabel* codigo, const QString& picker,
                       const std::function<void()>& abre, QLineEdit* nome)
{
    Teclas(caixa)
        .saiSe([caixa, codigo, picker, nome] {
            return TomaContaDigitada(caixa, codigo, picker, nome);
        })
        .selecionaAoEntrar()
        .baixoAbre(abre)
        .enterAvanca()
        .outraTeclaDescarta([caixa, codigo, nome] {
            codigo->setText(u"0"_s);
            caixa->setToolTip(QString());
            if (nome)
                nome->clear();
        });
}

QString TextoData(const QDate& d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : QString();
}
