#include "ScriptsBanco.h"

#include "ProgramasExternos.h"

#include "core/atualizacao/AtualizacaoPrograma.h"
#include "core/atualizacao/LeitorComandoSQL.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/Esquema.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/NotasSemLinhasLivro.h"
#include "core/banco/Transacao.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/ConfiguracoesServicos.h"
#include "core/config/Pastas.h"
#include "core/programa/EstadoPrograma.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QSqlField>
#include <QSqlRecord>
#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <stdexcept>

namespace launcher {

namespace {

// Tables that the system keeps itself.
const QStringList TabelasDoSistema = {QStringLiteral("versoesesquema"),
                                      QStringLiteral("Atualizacoes")};

// The tables of a note's items and tax rows, which the note keeps for its books as the save
// wrote them (CLFNotasFiscais.LinhasLivro).
const QStringList TabelasDasLinhasGuardadas = {QStringLiteral("CLFNFItens"),
                                               QStringLiteral("CLFNFItensTrib")};

// The notes whose CdDoc is among `notas` (a list of CdDoc, or a SELECT of them), as a term on
// CLFNotasFiscais.
QString NotasDasLinhas(const QString& notas)
{
    return QStringLiteral("CdDoc IN (%1)").arg(notas);
}

bool DasLinhasGuardadas(const QString& tabela)
{
    return TabelasDasLinhasGuardadas.contains(tabela, Qt::CaseInsensitive);
}

[[noreturn]] void Recusa(const QString& motivo)
{
    throw std::runtime_error(motivo.toStdString());
}

// The table as the database names it; refused when outside the schema or kept by the system.
QString Tabela(QSqlDatabase db, const QString& nome)
{
    if (TabelasDoSistema.contains(nome, Qt::CaseInsensitive))
        Recusa(QStringLiteral("a tabela %1 é mantida pelo sistema").arg(nome));
    for (const QString& tabela : db.tables())
        if (tabela.compare(nome, Qt::CaseInsensitive) == 0)
            return tabela;
    Recusa(QStringLiteral("a tabela \"%1\" não existe no banco de dados").arg(nome));
}

QString Coluna(QSqlDatabase db, const QString& tabela, const QString& nome)
{
    const QSqlRecord campos = db.record(tabela);
    for (int i = 0; i < campos.count(); ++i)
        if (campos.fieldName(i).compare(nome, Qt::CaseInsensitive) == 0)
            return campos.fieldName(i);
    Recusa(QStringLiteral("a tabela %1 não tem a coluna \"%2\"").arg(tabela, nome));
}

QDate DataLiteral(const QString& texto)
{
    const QLocale ingles(QLocale::English);
    for (const QString& formato :
         {QStringLiteral("dd MMM yyyy"), QStringLiteral("d MMM yyyy"), QStringLiteral("yyyy-MM-dd"),
          QStringLiteral("MM/dd/yyyy"), QStringLiteral("M/d/yyyy")}) {
        const QDate data = ingles.toDate(texto, formato);
        if (data.isValid())
            return data;
    }
    Recusa(QStringLiteral("data ilegível: #%1#").arg(texto));
}

QVariant Valor(const Literal& v)
{
    switch (v.tipo) {
    case Literal::Texto:
        return v.texto;
    case Literal::Numero:
        return v.texto.contains(u'.') ? QVariant(v.texto.toDouble())
                                      : QVariant(v.texto.toLongLong());
    case Literal::Nulo:
        return QVariant(QMetaType::fromType<QString>());
    case Literal::Logico:
        return v.texto == QLatin1String("true");
    case Literal::Data:
        return DataLiteral(v.texto);
    }
    return {};
}

// "c op v AND ..." after WHERE, or nothing.
QString Condicao(LeitorLinha& l, QSqlDatabase db, const QString& tabela, QVariantList& valores)
{
    if (l.fim() || l.simbolo(u';'))
        return {};
    l.exigePalavra(QStringLiteral("where"));
    QStringList partes;
    do {
        const QString coluna = Coluna(db, tabela, l.palavra());
        const QString op = l.operador();
        if (op.isEmpty())
            Recusa(QStringLiteral("esperado um operador de comparação após %1").arg(coluna));
        const Literal v = l.valor();
        if (v.tipo == Literal::Nulo)
            Recusa(QStringLiteral("comparação com NULL"));
        partes << coluna + u' ' + op + QStringLiteral(" ?");
        valores << Valor(v);
    } while (l.palavra() == QLatin1String("and"));
    return QStringLiteral(" WHERE ") + partes.join(QStringLiteral(" AND "));
}

void ExigeFim(LeitorLinha& l)
{
    l.simbolo(u';');
    if (!l.fim())
        Recusa(QStringLiteral("texto além do fim do comando"));
}

ComandoScript Insercao(LeitorLinha& l, QSqlDatabase db)
{
    l.exigePalavra(QStringLiteral("into"));
    const QString tabela = Tabela(db, l.palavra());
    QStringList colunas;
    l.exige(u'(');
    do
        colunas << Coluna(db, tabela, l.palavra());
    while (l.simbolo(u','));
    l.exige(u')');
    l.exigePalavra(QStringLiteral("values"));
    ComandoScript c;
    l.exige(u'(');
    do
        c.valores << Valor(l.valor());
    while (l.simbolo(u','));
    l.exige(u')');
    if (c.valores.size() != colunas.size())
        Recusa(QStringLiteral("%1 colunas e %2 valores").arg(colunas.size()).arg(c.valores.size()));
    ExigeFim(l);
    const QStringList marcas(colunas.size(), QStringLiteral("?"));
    c.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
    const auto doc = std::find_if(colunas.cbegin(), colunas.cend(), [](const QString& c) {
        return c.compare(QStringLiteral("CdDoc"), Qt::CaseInsensitive) == 0;
    });
    if (DasLinhasGuardadas(tabela) && doc != colunas.cend()) {
        c.notas = NotasDasLinhas(QStringLiteral("?"));
        c.valoresNotas = {c.valores[doc - colunas.cbegin()]};
    }
    return c;
}

ComandoScript Alteracao(LeitorLinha& l, QSqlDatabase db)
{
    const QString tabela = Tabela(db, l.palavra());
    l.exigePalavra(QStringLiteral("set"));
    ComandoScript c;
    QStringList atribuicoes;
    std::optional<QVariant> novaNota; // the CdDoc the rows are moved to
    do {
        const QString coluna = Coluna(db, tabela, l.palavra());
        l.exige(u'=');
        atribuicoes << coluna + QStringLiteral(" = ?");
        c.valores << Valor(l.valor());
        if (coluna.compare(QStringLiteral("CdDoc"), Qt::CaseInsensitive) == 0)
            novaNota = c.valores.last();
    } while (l.simbolo(u','));
    const qsizetype atribuidos = c.valores.size();
    const QString condicao = Condicao(l, db, tabela, c.valores);
    ExigeFim(l);
    c.sql = QStringLiteral("UPDATE %1 SET %2").arg(tabela, atribuicoes.join(QStringLiteral(", "))) +
            condicao;
    if (DasLinhasGuardadas(tabela)) {
        c.notas = NotasDasLinhas(QStringLiteral("SELECT CdDoc FROM %1%2").arg(tabela, condicao));
        c.valoresNotas = c.valores.mid(atribuidos);
        if (novaNota) {
            c.notas += QStringLiteral(" OR CdDoc = ?");
            c.valoresNotas << *novaNota;
        }
    }
    return c;
}

ComandoScript Exclusao(LeitorLinha& l, QSqlDatabase db)
{
    l.exigePalavra(QStringLiteral("from"));
    const QString tabela = Tabela(db, l.palavra());
    ComandoScript c;
    const QString condicao = Condicao(l, db, tabela, c.valores);
    ExigeFim(l);
    c.sql = QStringLiteral("DELETE FROM %1").arg(tabela) + condicao;
    if (DasLinhasGuardadas(tabela)) {
        c.notas = NotasDasLinhas(QStringLiteral("SELECT CdDoc FROM %1%2").arg(tabela, condicao));
        c.valoresNotas = c.valores;
    }
    return c;
}

QString LeArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString texto = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

QDate UltimaDataAplicada(QSqlDatabase db)
{
    const QVariant v = ValorSQL(db, QStringLiteral("SELECT MAX(Data_mod) FROM Atualizacoes"));
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

void MostraBarra(const ControlesProgresso& p, int maximo, int valor)
{
    if (!p.prbProgresso)
        return;
    p.prbProgresso->setRange(0, qMax(1, maximo));
    p.prbProgresso->setValue(valor);
    QCoreApplication::processEvents();
}

} // namespace

QList<EntradaScript> LeScript(const QString& texto)
{
    QStringList partes = texto.split(u'|');
    if (!partes.isEmpty() && partes.last().trimmed().isEmpty())
        partes.removeLast();
    QList<EntradaScript> entradas;
    for (qsizetype i = 0; i < partes.size(); ++i) {
        const QString parte = partes[i].trimmed();
        const QDate data = QDate::fromString(parte.left(10), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid())
            Recusa(QStringLiteral("a entrada %1 não começa por uma data (dd/mm/aaaa)").arg(i + 1));
        entradas.append({data, parte.mid(10).trimmed()});
    }
    return entradas;
}

ComandoScript InterpretaComando(QSqlDatabase db, const QString& comando)
{
    try {
        LeitorLinha l(comando);
        const QString tipo = l.palavra();
        if (tipo == QLatin1String("insert"))
            return Insercao(l, db);
        if (tipo == QLatin1String("update"))
            return Alteracao(l, db);
        if (tipo == QLatin1String("delete"))
            return Exclusao(l, db);
        Recusa(QStringLiteral("só são aceitos comandos INSERT, UPDATE e DELETE"));
    } catch (const ErroLinha& e) {
        Recusa(QString::fromStdString(e.what()));
    }
}

ResultadoScript AplicaScript(QSqlDatabase db, const QString& texto,
                             const ControlesProgresso& progresso,
                             const std::function<void(const EntradaScript&)>& aposEntrada)
{
    ResultadoScript r;
    QList<EntradaScript> entradas;
    try {
        entradas = LeScript(texto);
    } catch (const std::runtime_error& e) {
        r.falha = QString::fromStdString(e.what());
        return r;
    }
    // The entries by date, in the order the dates first appear: one date is applied whole.
    QList<QList<EntradaScript>> datas;
    for (const EntradaScript& e : entradas) {
        auto mesma = std::find_if(datas.begin(), datas.end(),
                                  [&](const auto& d) { return d.first().data == e.data; });
        if (mesma == datas.end())
            datas.append({e});
        else
            mesma->append(e);
    }
    QDate ultima = UltimaDataAplicada(db);
    // The newest date as this run last saw it stored (its own entries move it on).
    QDate vista = ultima;
    int vistas = 0;
    for (const QList<EntradaScript>& doDia : datas) {
        const QDate data = doDia.first().data;
        MostraBarra(progresso, int(entradas.size()), vistas);
        vistas += int(doDia.size());
        if (ultima.isValid() && data <= ultima)
            continue;
        const EntradaScript* atual = nullptr;
        try {
            Transacao transacao(db);
            TravaMigracoes(db);
            // Another PC may have run the same script meanwhile: the dates it applied are skipped.
            if (const QDate gravada = UltimaDataAplicada(db); gravada != vista) {
                ultima = vista = gravada;
                if (data <= ultima)
                    continue;
            }
            for (const EntradaScript& e : doDia) {
                atual = &e;
                const ComandoScript c = InterpretaComando(db, e.comando);
                if (!c.notas.isEmpty()) {
                    ExecutaSQL(db,
                               QStringLiteral("UPDATE CLFNotasFiscais SET LinhasLivro = NULL, "
                                              "VlContabilRepartido = NULL WHERE ") +
                                   c.notas,
                               c.valoresNotas);
                    ListaNotasSemLinhasLivro(db, c.notas, c.valoresNotas);
                }
                ExecutaSQL(db, c.sql, c.valores);
                if (aposEntrada)
                    aposEntrada(e);
            }
            if (!ValorSQL(db,
                          QStringLiteral("SELECT COUNT(*) FROM Atualizacoes WHERE Data_mod = ?"),
                          {data.startOfDay()})
                     .toInt())
                ExecutaSQL(db,
                           QStringLiteral("INSERT INTO Atualizacoes (Data_mod, Atualizado) "
                                          "VALUES (?, TRUE)"),
                           {data.startOfDay()});
            transacao.confirma();
            vista = qMax(vista, data);
            r.aplicadas += int(doDia.size());
        } catch (const std::exception& erro) {
            r.falha = QStringLiteral("Entrada de %1: %2")
                          .arg(data.toString(QStringLiteral("dd/MM/yyyy")),
                               QString::fromStdString(erro.what()));
            if (atual && doDia.size() > 1)
                r.falha += QStringLiteral(" (%1)").arg(atual->comando);
            return r;
        }
    }
    MostraBarra(progresso, int(entradas.size()), vistas);
    return r;
}

ResultadoScript AtualizaScriptBanco(QSqlDatabase db, const QString& nome,
                                    const ControlesProgresso& progresso)
{
    const QString arquivo = CaminhoDados(nome);
    const QString assinatura = arquivo + QStringLiteral(".sig");
    ResultadoScript r;
    // A new copy replaces the kept one only once its signature arrived and verified.
    const QString novo = arquivo + QStringLiteral(".novo");
    if (!EnderecoSite.isEmpty() && BaixaTextoURL(EnderecoSite + u'/' + nome) &&
        BaixaArquivo(nome, novo, 4194304, progresso) &&
        BaixaTextoURL(EnderecoSite + u'/' + nome + QStringLiteral(".sig"))) {
        const QByteArray assinaturaNova = TextoBaixado.trimmed().toLatin1();
        if (!AssinaturaValida(novo, QByteArray::fromBase64(assinaturaNova),
                              LeChavePublicaAtualizacao())) {
            QFile::remove(novo);
            r.falha = QStringLiteral("A assinatura do arquivo %1 não confere.").arg(nome);
            return r;
        }
        QFile::remove(arquivo);
        if (!QFile::rename(novo, arquivo) || !GravaArquivoDoUsuario(assinatura, assinaturaNova)) {
            QFile::remove(arquivo);
            QFile::remove(assinatura);
        }
    }
    QFile::remove(novo);
    if (progresso.lblProgresso)
        progresso.lblProgresso->setText(QStringLiteral("Atualizando Banco de Dados"));
    // Without a script there is nothing to apply (a first run without the server).
    if (!QFile::exists(arquivo))
        return r;
    QFile sig(assinatura);
    const QByteArray assinado = sig.open(QIODevice::ReadOnly)
                                    ? QByteArray::fromBase64(sig.readAll().trimmed())
                                    : QByteArray();
    if (!AssinaturaValida(arquivo, assinado, LeChavePublicaAtualizacao())) {
        QFile::remove(arquivo);
        QFile::remove(assinatura);
        r.falha = QStringLiteral("A assinatura do arquivo %1 não confere.").arg(nome);
        return r;
    }
    return AplicaScript(db, LeArquivo(arquivo), progresso);
}

QString ScriptCliente()
{
    return QStringLiteral("Script") + CodigoCliente() + QStringLiteral(".txt");
}

} // namespace launcher
