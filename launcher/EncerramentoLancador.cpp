#include "EncerramentoLancador.h"

#include "ConfiguracaoRede.h"

#include "core/backup/BackupBanco.h"
#include "core/backup/CopiasDiarias.h"
#include "core/banco/BancoDanificado.h"
#include "core/banco/Conexao.h"
#include "core/banco/ErroBanco.h"
#include "core/config/ArquivosDoUsuario.h"
#include "core/config/Ini.h"
#include "core/config/Pastas.h"
#include "core/empresa/ControleEmpresaRede.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace launcher {

namespace {

// Copies dated before this day are never touched.
const QDate PrimeiroDiaRetencao(2014, 3, 11);

} // namespace

QString PastaCopiasDiarias()
{
    const QString pasta = CaminhoDados(QStringLiteral("Backup"));
    CriaPastaDoUsuario(pasta);
    return pasta;
}

void ApagaCopiasAntigas(const QString& pasta, const QDate& hoje)
{
    const QDate limite = hoje.addDays(-10);
    const QDir dir(pasta);
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden)) {
        const std::optional<CopiaDiariaLida> copia = LeNomeCopiaDiaria(CopiaDoArquivo(nome));
        if (copia && copia->dia >= PrimeiroDiaRetencao && copia->dia <= limite)
            QFile::remove(dir.filePath(nome));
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

QString CopiaDiaria(QSqlDatabase db, const QDate& hoje)
{
    const QDir pasta(PastaCopiasDiarias());
    const QString primeira = pasta.filePath(NomeCopiaDiaria(hoje));
    const QString finalDoDia = pasta.filePath(NomeCopiaDiaria(hoje, GeracaoCopia::Final));
    const QString anterior = QFileInfo::exists(finalDoDia) ? finalDoDia
                             : QFileInfo::exists(primeira) ? primeira
                                                           : QString();
    QString aviso;
    CopiaFeita feita;
    if (anterior.isEmpty()) {
        feita = CopiaBanco(db, primeira);
    } else {
        const QString banco = MotorDe(db) == Motor::SQLite ? db.databaseName() : QString();
        feita = CopiaBanco(db, finalDoDia, {}, [&](const DadosDoUsuario& dados) {
            const QString separada = CaminhoLivre(
                pasta.filePath(NomeCopiaDiaria(hoje, GeracaoCopia::Separada, QTime::currentTime()))
                    .chopped(SufixoCopiaDiaria.size()),
                SufixoCopiaDiaria);
            const ComparacaoCopia c = ComparaComCopia(dados, anterior, banco, separada);
            if (c.cobre())
                return finalDoDia;
            aviso = QStringLiteral("A cópia diária de hoje, %1, foi mantida como estava, porque "
                                   "%2. A cópia do banco de dados atual foi gravada à parte, em "
                                   "%3.")
                        .arg(QDir::toNativeSeparators(anterior),
                             c.motivo(QStringLiteral("a cópia de hoje")),
                             QDir::toNativeSeparators(separada));
            return separada;
        });
    }
    ApagaCopiasAntigas(pasta.path(), hoje);
    if (feita.indicesReconstruidos)
        aviso.prepend(TextoIndicesReconstruidos(db) +
                      (aviso.isEmpty() ? QString() : QStringLiteral("\r\n")));
    return aviso;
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
        if (FazCopiaDiaria())
            if (const QString aviso = CopiaDiaria(db, hoje); !aviso.isEmpty())
                falhas << aviso;
    } catch (const ErroBackup& e) {
        falhas << QStringLiteral("Não foi possível gravar a cópia diária do banco de dados: ") +
                      e.descricao();
    }
    return falhas.join(QStringLiteral("\r\n"));
}

} // namespace launcher
