/*
 * Finds the first refusing check of a save, shows its box, and supplies what the checks compare
 * with: typed dates, company data and the program's title.
 */
#include "Verificacoes.h"

#include "core/banco/Recordset.h"
#include "core/programa/Programa.h"

using namespace Qt::StringLiterals;

std::optional<Verificacao> PrimeiraRecusa(const QList<Verificacao>& verificacoes)
{
    for (const Verificacao& v : verificacoes)
        if (v.recusa())
            return v;
    return std::nullopt;
}

void MostraRecusa(const Verificacao& v)
{
    Mensagem(v.mensagem, BotoesMensagem::Ok, v.icone, v.titulo);
}

QDate LeData(const QString& texto)
{
    return QDate::fromString(texto.trimmed(), u"dd/MM/yyyy"_s);
}

DadosEmpresaLancamento LeEmpresaLancamento(QSqlDatabase db, int empresa)
{
    Recordset rs;
    rs.open(db, u"SELECT * FROM empresas WHERE codigo_empresa = ?"_s, {empresa});
    DadosEmpresaLancamento d;
    // An unknown company keeps the defaults: an invalid start date and enquadramentoNulo true.
    if (rs.eof())
        return d;
    d.inicioAtividade = rs.field(u"inicio_atividade"_s).toDate();
    // Without this column enquadramentoNulo stays true, as if the value were null.
    if (rs.hasField(u"enquadramentoe"_s)) {
        const QVariant v = rs.field(u"enquadramentoe"_s);
        d.enquadramentoNulo = v.isNull();
        d.enquadramento = v.toString().toLower();
    }
    return d;
}

QString TituloPrograma()
{
    return NomePrograma(ProgramaAtual());
}
