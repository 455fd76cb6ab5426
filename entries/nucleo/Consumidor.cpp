#include "Consumidor.h"

#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/banco/Recordset.h"
#include "core/banco/mod_FuncsSQL.h"

using namespace Qt::StringLiterals;

qint64 PessoaConsumidor(QSqlDatabase db, int empresa, int estabelecimento)
{
    const QVariant existente = ValorSQL(db,
                                        u"SELECT CdPessoa FROM CGePessoa WHERE DsPessoa = "
                                        "'Consumidor' AND TipoRelCom = 'CLIE' AND CodEmpresa = ? "
                                        "ORDER BY CdPessoa COLLATE \"C\""_s,
                                        {empresa});
    if (existente.isValid() && !existente.isNull())
        return existente.toLongLong();
    Recordset e;
    e.open(db,
           u"SELECT codmuniibge, cidade, cep_endereco, uf_endereco FROM empresas WHERE "
           "codigo_empresa = ?"_s,
           {empresa});
    if (e.eof())
        throw ErroBanco(u"A empresa %1 não está cadastrada."_s.arg(empresa));
    const QString texto = u"string"_s;
    const QString numero = u"long"_s;
    return InsereRegistroComCodigo(
        db, u"CGePessoa"_s, u"CdPessoa"_s, QString(), {},
        {u"Codigo"_s, u"NUso"_s, u"Situacao"_s, u"DsPessoa"_s, u"CdEndereco"_s, u"Numero"_s,
         u"Bairro"_s, u"CdInscEstadual"_s, u"InscMunicipal"_s, u"CodMuniIBGE"_s, u"DsMunicipio"_s,
         u"CdCEP"_s, u"CdUF"_s, u"CdCNPJ"_s, u"TipoRelCom"_s, u"CodEmpresa"_s,
         u"CodEstabelecimento"_s},
        {u"0"_s, u"0"_s, u"1"_s, u"Consumidor"_s, u"xxxx"_s, u"222"_s, u"Centro"_s, u"0"_s, u"0"_s,
         e.text(u"codmuniibge"_s), e.text(u"cidade"_s), e.text(u"cep_endereco"_s),
         e.text(u"uf_endereco"_s), u"00000000000"_s, u"CLIE"_s, QString::number(empresa),
         QString::number(estabelecimento)},
        {numero, numero, u"boolean"_s, texto, texto, texto, texto, texto, texto, texto, texto,
         texto, texto, texto, texto, numero, numero});
}
