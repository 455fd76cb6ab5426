#include "ArvoresReferencia.h"

#include "core/banco/Recordset.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QTreeWidget>

namespace {

const QString ImagemPasta = QStringLiteral("pasta");
const QString ImagemItem = QStringLiteral("item");

QIcon IconeDaImagem(const QString& imagem)
{
    if (imagem.isEmpty())
        return {};
    return QApplication::style()->standardIcon(imagem == ImagemPasta ? QStyle::SP_DirIcon
                                                                     : QStyle::SP_FileIcon);
}

// The nodes of one tree by key. The tree may go away while pending events run during a load
// (its picker closed); adding then does nothing.
class NosArvore {
public:
    explicit NosArvore(QTreeWidget* arvore) : arvore_(arvore) { arvore_->clear(); }

    // A node under the node of key chavePai (top level when there is none); null when the key
    // is taken or the tree is gone.
    QTreeWidgetItem* adiciona(const QString& chavePai, const QString& chave, const QString& texto,
                              const QString& imagem = {})
    {
        if (!arvore_ || porChave_.contains(chave))
            return nullptr;
        QTreeWidgetItem* pai = porChave_.value(chavePai);
        auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(arvore_.data());
        no->setText(0, texto);
        no->setData(0, PapelChaveNo, chave);
        if (!imagem.isEmpty()) {
            no->setData(0, PapelImagemNo, imagem);
            no->setIcon(0, IconeDaImagem(imagem));
        }
        porChave_.insert(chave, no);
        return no;
    }

    void adicionaRaiz(const QString& chave, const QString& texto, const QString& imagem = {})
    {
        if (QTreeWidgetItem* raiz = adiciona(QString(), chave, texto, imagem))
            raiz->setExpanded(true);
    }

    void mostra(bool visivel)
    {
        if (arvore_)
            arvore_->setVisible(visivel);
    }

private:
    QPointer<QTreeWidget> arvore_;
    QHash<QString, QTreeWidgetItem*> porChave_;
};

void DeixaEventosCorrerem()
{
    QCoreApplication::processEvents();
}

QString CodigoQuatroDigitos(const QVariant& codigo)
{
    return QStringLiteral("%1").arg(codigo.toLongLong(), 4, 10, QLatin1Char('0'));
}

QString CodigoEDescricao(const QString& codigo, const QString& descricao)
{
    return codigo + QStringLiteral(" - ") + descricao;
}

} // namespace

void CarregaArvoreCNAE(QSqlDatabase db, QTreeWidget* trvCNAE)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT * FROM cnae ORDER BY secao, codigo"));
    // A table from before the former codes were kept has no subclasse1: no tags then.
    const bool temCodigoAnterior = rs.hasField(QStringLiteral("subclasse1"));

    trvCNAE->setVisible(false);
    NosArvore nos(trvCNAE);
    const QString raiz = QStringLiteral("N00001");
    nos.adicionaRaiz(raiz, QStringLiteral("Código Nacional Natureza Econômica"), ImagemPasta);

    QString divisao, grupo, classe;
    for (; !rs.eof(); rs.moveNext()) {
        const QString codigo = CodigoQuatroDigitos(rs.field(QStringLiteral("codigo")));
        const QString denominacao = rs.text(QStringLiteral("denominacao"));
        if (!rs.text(QStringLiteral("divisao")).isEmpty()) {
            divisao = QStringLiteral("N1") + codigo;
            nos.adiciona(raiz, divisao, denominacao, ImagemPasta);
        }
        if (!rs.text(QStringLiteral("grupo")).isEmpty()) {
            grupo = QStringLiteral("N2") + codigo;
            nos.adiciona(divisao, grupo, denominacao, ImagemPasta);
        }
        if (!rs.text(QStringLiteral("classe")).isEmpty()) {
            classe = QStringLiteral("N3") + codigo;
            nos.adiciona(grupo, classe, denominacao, ImagemPasta);
        }
        const QString subclasse = rs.text(QStringLiteral("subclasse"));
        if (!subclasse.isEmpty()) {
            QTreeWidgetItem* no =
                nos.adiciona(classe, QStringLiteral("N4") + subclasse,
                             CodigoEDescricao(subclasse, denominacao), ImagemItem);
            if (no && temCodigoAnterior)
                no->setData(0, PapelEtiquetaNo, rs.text(QStringLiteral("subclasse1")));
        }
    }
    rs.close();
    DeixaEventosCorrerem();
}

void CarregaArvoreNaturezaJuridica(QSqlDatabase db, QTreeWidget* trvCodNatJur)
{
    Recordset rs;
    rs.open(db, QStringLiteral("SELECT secao,codigo,descricao FROM cnj ORDER BY secao, codigo"));

    trvCodNatJur->setVisible(false);
    NosArvore nos(trvCodNatJur);
    const QString raiz = QStringLiteral("P1");
    nos.adicionaRaiz(raiz, QStringLiteral("Classificação de Natureza Jurídica"));

    QString secaoAnterior, noSecao;
    for (; !rs.eof(); rs.moveNext(), DeixaEventosCorrerem()) {
        const QString secao = rs.text(QStringLiteral("secao"));
        const QString codigo = rs.text(QStringLiteral("codigo"));
        const QString texto = CodigoEDescricao(codigo, rs.text(QStringLiteral("descricao")));
        if (secao != secaoAnterior) {
            noSecao = QStringLiteral("R") + codigo;
            nos.adiciona(raiz, noSecao, texto);
            secaoAnterior = secao;
        } else {
            nos.adiciona(noSecao, QStringLiteral("C") + codigo, texto);
        }
    }
    nos.mostra(true);
    rs.close();
}

void CarregaArvoreCFOP(QSqlDatabase db, QTreeWidget* trvCFOP, QProgressBar* prbProgresso,
                       const QWidget* seletor)
{
    const QPointer<const QWidget> janela(seletor);
    const QPointer<QProgressBar> progresso(prbProgresso);
    const auto visivel = [&janela] { return janela && janela->isVisible(); };

    NosArvore nos(trvCFOP);
    const QString raiz = QStringLiteral("R0");
    if (visivel())
        nos.adicionaRaiz(raiz, QStringLiteral("Códigos CFOP"));

    Recordset rs;
    rs.open(db, QStringLiteral("SELECT * FROM cfop ORDER BY codigo"));
    const auto avancaProgresso = [&] {
        if (visivel() && progresso) {
            progresso->setRange(1, rs.recordCount());
            progresso->setValue(rs.position() + 1);
        }
        DeixaEventosCorrerem();
    };
    const auto adiciona = [&](const QString& pai, const QString& chave, const QString& texto) {
        if (visivel())
            nos.adiciona(pai, chave, texto);
    };

    QString subgrupo;
    while (!rs.eof()) {
        DeixaEventosCorrerem();
        if (rs.text(QStringLiteral("codigo")) == QStringLiteral("0")) {
            adiciona(raiz, QStringLiteral("F0000"), rs.text(QStringLiteral("descricao")));
            rs.moveNext();
            DeixaEventosCorrerem();
            if (rs.eof())
                break;
        }
        const QString codigo = rs.text(QStringLiteral("codigo"));
        const QString descricao = rs.text(QStringLiteral("descricao"));
        const bool semComentario = rs.field(QStringLiteral("comentario")).isNull();
        const bool terminaEmMil = codigo.right(3) == QStringLiteral("000");
        if (!semComentario && terminaEmMil) {
            adiciona(raiz, QStringLiteral("C") + codigo, descricao);
        } else if (semComentario) {
            avancaProgresso();
            subgrupo = QStringLiteral("C") + codigo;
            adiciona(QStringLiteral("C") + codigo.left(1) + QStringLiteral("000"), subgrupo,
                     CodigoEDescricao(codigo, descricao));
        } else {
            avancaProgresso();
            adiciona(subgrupo, QStringLiteral("F") + codigo, CodigoEDescricao(codigo, descricao));
        }
        rs.moveNext();
        DeixaEventosCorrerem();
    }
    rs.close();
}
