#include "AvisoNomesRepetidos.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/interface/Mensagens.h"
#include "core/operadores/Operadores.h"
#include "core/programa/EstadoPrograma.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The names the message lists; the rest are counted.
constexpr int NomesNaMensagem = 15;

QString Linha(const NomeRepetido& n)
{
    const QString oque = n.tabela == u"operadores"_s ? u"Operador"_s
                         : n.coluna == u"descricao"_s
                             ? u"Histórico padrão (descrição)"_s
                             : u"Histórico padrão (identificação)"_s;
    return u"%1 \"%2\" (código %3): agora \"%4\""_s.arg(oque, n.anterior).arg(n.codigo).arg(n.novo);
}

} // namespace

QList<NomeRepetido> NomesRepetidosAAvisar(QSqlDatabase db)
{
    QSqlQuery q = ExecutaSQL(db, u"SELECT tabela, coluna, codigo, anterior, novo FROM "
                                 "nomesrepetidos WHERE avisado = FALSE ORDER BY tabela DESC, "
                                 "codigo, coluna DESC"_s);
    QList<NomeRepetido> nomes;
    while (q.next())
        nomes.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toLongLong(),
                      q.value(3).toString(), q.value(4).toString()});
    return nomes;
}

QString TextoNomesRepetidos(const QList<NomeRepetido>& nomes)
{
    QStringList linhas;
    bool operadores = false, historicos = false;
    for (const NomeRepetido& n : nomes) {
        (n.tabela == u"operadores"_s ? operadores : historicos) = true;
        if (linhas.size() < NomesNaMensagem)
            linhas << Linha(n);
    }
    if (nomes.size() > NomesNaMensagem)
        linhas << u"e mais %1 nomes."_s.arg(nomes.size() - NomesNaMensagem);
    QStringList onde;
    if (operadores)
        onde << u"os operadores em Cadastros > Operadores"_s;
    if (historicos)
        onde << u"os históricos em Lançamentos > Histórico Padrão"_s;
    return u"A atualização do banco de dados encontrou nomes que repetiam outros, diferentes só "
           "nas letras maiúsculas e minúsculas, e deu a cada repetição um nome novo, com o seu "
           "código no fim:\n\n"_s +
           linhas.join(u'\n') + u"\n\nSe quiser outros nomes, renomeie "_s +
           onde.join(u" e "_s) + u"."_s;
}

void AvisaNomesRepetidos()
{
    QList<NomeRepetido> nomes;
    try {
        if (!OperadorAdministrador(ConexaoBanco, CodUsuarioAtual))
            return;
        nomes = NomesRepetidosAAvisar(ConexaoBanco);
        if (nomes.isEmpty())
            return;
        ExecutaSQL(ConexaoBanco,
                   u"UPDATE nomesrepetidos SET avisado = TRUE WHERE avisado = FALSE"_s);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico);
        return;
    }
    Mensagem(TextoNomesRepetidos(nomes), BotoesMensagem::Ok, IconeMensagem::Informacao);
}
