#include "RecusasPrevias.h"

#include "xmlimport/gravacao/RecusasNota.h"
#include "xmlimport/leitura/ArvoreXML.h"
#include "xmlimport/leitura/LeitorNFe.h"

#include <QByteArrayView>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool Branco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether an element of that name (any prefix) holds a situation of tax substitution, or a
// text the scan cannot read as digits (a CDATA section, a character reference).
bool SituacaoDeSubstituicaoNosBytes(QByteArrayView b, QByteArrayView marca)
{
    for (qsizetype p = b.indexOf(marca); p >= 0; p = b.indexOf(marca, p + 1)) {
        qsizetype i = p + marca.size();
        while (i < b.size() && Branco(b[i]))
            ++i;
        if (i < b.size() && b[i] == '&')
            return true;
        const qsizetype inicio = i;
        while (i < b.size() && b[i] >= '0' && b[i] <= '9')
            ++i;
        QByteArrayView digitos = b.sliced(inicio, i - inicio);
        while (i < b.size() && Branco(b[i]))
            ++i;
        if (i >= b.size() || b[i] != '<')
            continue;
        if (digitos.isEmpty()) {
            // A closing tag follows an element's end; anything else is read by the parser.
            if (i + 1 < b.size() && b[i + 1] == '!')
                return true;
            continue;
        }
        QString situacao = QString::fromLatin1(digitos);
        if (situacao.size() == 2)
            situacao.prepend(u'0');
        if (SituacaoDeSubstituicao(situacao))
            return true;
    }
    return false;
}

// Whether the file must be parsed before the complement: text of more bytes a letter (UTF-16,
// UTF-32), which the scan does not read; an event (tpEvento: a cancellation may be one); or,
// where the batch refuses tax substitution, an element CST or CSOSN with such a situation.
bool PrecisaDeLeituraPrevia(const QByteArray& conteudo, bool recusaSubstituicao)
{
    const QByteArrayView b(conteudo);
    if (b.size() < 4 || b.first(4).contains('\0') || b.startsWith("\xFF\xFE") ||
        b.startsWith("\xFE\xFF"))
        return true;
    if (b.contains("tpEvento>"))
        return true;
    return recusaSubstituicao && (SituacaoDeSubstituicaoNosBytes(b, "CST>") ||
                                  SituacaoDeSubstituicaoNosBytes(b, "CSOSN>"));
}

} // namespace

std::optional<LeituraPrevia> LeAntesDoComplemento(const VarianteImportacao& v,
                                                  const QList<ArquivoLote>& arquivos,
                                                  const std::function<bool(int, int)>& progresso)
{
    LeituraPrevia previa;
    if (v.servico)
        return previa;
    const int total = int(arquivos.size());
    for (int i = 0; i < total; ++i) {
        LeituraNota recusa;
        const std::optional<QByteArray> conteudo = ConteudoDoArquivo(arquivos[i].caminho, recusa);
        if (conteudo && PrecisaDeLeituraPrevia(*conteudo, !v.mensagemSubstituicao.isEmpty())) {
            const LeituraNota lida = LeNFe(*conteudo);
            if (TrazCancelamento(lida) && !previa.canceladas.contains(lida.nota.chave))
                previa.canceladas.insert(lida.nota.chave, arquivos[i].nome);
            else if (lida.lida())
                if (auto r = RecusaSubstituicao(lida.nota, v, arquivos[i].nome))
                    previa.recusas.append({i, *r});
        }
        if (progresso && !progresso(i + 1, total))
            return std::nullopt;
    }
    return previa;
}

QString AvisoDasRecusasPrevias(const VarianteImportacao& v, const QList<ArquivoLote>& arquivos,
                               const QList<RecusaPrevia>& recusas)
{
    QStringList nomes;
    for (const RecusaPrevia& r : recusas)
        nomes << arquivos[r.indice].nome;
    return v.mensagemSubstituicao +
           (nomes.size() == 1
                ? u" Esta nota não será importada; anote o seu nome e lance-a manualmente: %1."_s
                : u" Estas notas não serão importadas; anote os seus nomes e lance-as "
                  "manualmente: %1."_s)
               .arg(nomes.join(u", "_s));
}

QList<ArquivoLote> SemAsRecusadas(const QList<ArquivoLote>& arquivos,
                                  const QList<RecusaPrevia>& recusas)
{
    QSet<int> recusados;
    for (const RecusaPrevia& r : recusas)
        recusados.insert(r.indice);
    QList<ArquivoLote> restantes;
    for (int i = 0; i < arquivos.size(); ++i)
        if (!recusados.contains(i))
            restantes.append(arquivos[i]);
    return restantes;
}
