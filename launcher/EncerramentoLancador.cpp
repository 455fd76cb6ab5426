#include "EncerramentoLancador.h"

#include "ConfiguracaoRede.h"

#include "core/backup/BackupBanco.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"

#include <QDir>
#include <QFile>

namespace launcher {

namespace {

const QString FormatoDia = QStringLiteral("dd-MM-yyyy");
const QString SufixoCopia = QStringLiteral(".Backup");
// Copies dated before this day are never touched.
const QDate PrimeiroDiaRetencao(2014, 3, 11);

} // namespace

QString PastaCopiasDiarias()
{
    const QString pasta = CaminhoDados(QStringLiteral("Backup"));
    CriaPastaDoUsuario(pasta);
    return pasta;
}

QString NomeCopiaDiaria(const QDate& dia)
{
    return dia.toString(FormatoDia) + SufixoCopia;
}

void ApagaCopiasAntigas(const QString& pasta, const QDate& hoje)
{
    const QDate limite = hoje.addDays(-10);
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList({QStringLiteral("*") + SufixoCopia}, QDir::Files)) {
        const QDate dia = QDate::fromString(nome.chopped(SufixoCopia.size()), FormatoDia);
        if (dia.isValid() && dia >= PrimeiroDiaRetencao && dia <= limite) {
            QFile::remove(dir.filePath(nome));
            QFile::remove(ArquivoSomaCopia(dir.filePath(nome)));
        }
    }
}

int LiberaEmpresasDestePC(QSqlDatabase db)
{
    return LiberaEmpresasSemPrograma(db, NomeComputador());
}

bool FazCopiaDiaria()
{
    return LeIni(QStringLiteral("CONFIG"), QStringLiteral("Mode"), ArquivoConfigRede()) !=
               QLatin1String("LAN") ||
           EsteComputadorEhServidor();
}

bool CopiaDiaria(QSqlDatabase db, const QDate& hoje)
{
    const QString pasta = PastaCopiasDiarias();
    const CopiaFeita feita = CopiaBanco(db, QDir(pasta).filePath(NomeCopiaDiaria(hoje)));
    ApagaCopiasAntigas(pasta, hoje);
    return feita.indicesReconstruidos;
}

QString EncerraLancador(QSqlDatabase db, const QDate& hoje)
{
    // A connection lost on the way is made again; one that never opened has nothing to release.
    if (!db.isValid())
        return {};
    QStringList falhas;
    try {
        LiberaEmpresasDestePC(db);
    } catch (const ErroBanco& e) {
        falhas << QStringLiteral("As empresas deste computador não puderam ser liberadas para os "
                                 "outros computadores.\r\n") +
                      e.descricao();
    }
    try {
        if (FazCopiaDiaria() && CopiaDiaria(db, hoje))
            falhas << TextoIndicesReconstruidos(db);
    } catch (const ErroBackup& e) {
        falhas << QStringLiteral("Não foi possível gravar a cópia diária do banco de dados: ") +
                      e.descricao();
    }
    return falhas.join(QStringLiteral("\r\n"));
}

} // namespace launcher
