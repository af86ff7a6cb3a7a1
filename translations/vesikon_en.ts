<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AcquireUi</name>
    <message>
        <source>Resim Seç</source>
        <translation>Choose an Image</translation>
    </message>
    <message>
        <source>Resimler (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;Tüm Dosyalar (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.tif *.tiff *.bmp);;All Files (*)</translation>
    </message>
    <message>
        <source>Kimlik Taranıyor...</source>
        <translation>Scanning the document...</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sadece Kaydet İşaretliyse Okuma işlemini Tekrar Oku tuşuyla gerçekleştirebilirsiniz.</source>
        <translation>While Save Only is ticked, read the document with the Read Again button.</translation>
    </message>
</context>
<context>
    <name>AtspiWindowSystem</name>
    <message>
        <source>Erişilebilirlik veri yoluna (AT-SPI) bağlanılamadı ; diğer programların alanlarına ulaşılamıyor.</source>
        <translation>Could not connect to the accessibility bus (AT-SPI) ; the fields of other programs cannot be reached.</translation>
    </message>
</context>
<context>
    <name>CheckIn</name>
    <message>
        <source>Oda Tanımlı Olmadığı İçin CheckIn Yapılamaz !</source>
        <translation>No room is assigned, so the guest cannot be checked in!</translation>
    </message>
    <message>
        <source>Rezervasyon Durumu R Olmadan CheckIn Yapılamaz  !</source>
        <translation>A reservation cannot be checked in unless its status is R!</translation>
    </message>
    <message>
        <source>Program Tarihi CheckIn Tarihinden Farklıdır !</source>
        <translation>The program date differs from the check-in date!</translation>
    </message>
    <message>
        <source>Oda CheckIn Yapıldı</source>
        <translation>Room checked in</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Resim Bulunamadı: </source>
        <translation>Image not found: </translation>
    </message>
    <message>
        <source>Geçici klasör açılamadı: </source>
        <translation>The temporary folder could not be opened: </translation>
    </message>
    <message>
        <source>: Belge tanınmadı ; okumak için bir şablon verin (--template).</source>
        <translation>: document not recognised; give a template to read it (--template).</translation>
    </message>
    <message>
        <source>Fazla argüman</source>
        <translation>Too many arguments</translation>
    </message>
    <message>
        <source>Geçersiz tarih : </source>
        <translation>Invalid date : </translation>
    </message>
    <message>
        <source>Kayıt ve kişi numarası gerekli</source>
        <translation>A record number and a person number are needed</translation>
    </message>
    <message>
        <source>Rezervasyon kişisi bulunamadı : </source>
        <translation>Reservation person not found : </translation>
    </message>
    <message>
        <source>Rezervasyon numarası gerekli</source>
        <translation>A reservation number is needed</translation>
    </message>
    <message>
        <source>Rezervasyon bulunamadı : </source>
        <translation>Reservation not found : </translation>
    </message>
    <message>
        <source>Daha önce yarım kalan silmeden: </source>
        <translation>From an earlier unfinished deletion: </translation>
    </message>
    <message>
        <source>Çalışma klasöründen silinen: </source>
        <translation>Deleted from the working folder: </translation>
    </message>
    <message>
        <source>[Gizlilik] saklama süreleri 0: hiçbir şey silinmez.</source>
        <translation>[Gizlilik] keeping periods are 0: nothing is deleted.</translation>
    </message>
    <message>
        <source>--tcno, --passno ya da --id: yalnız biri</source>
        <translation>--tcno, --passno or --id: only one of them</translation>
    </message>
    <message>
        <source>--id bir kayıt numarası ister</source>
        <translation>--id needs a record number</translation>
    </message>
    <message>
        <source>Bu misafirin kaydı yok.</source>
        <translation>No record of this guest.</translation>
    </message>
    <message>
        <source>Kayıt, resimleriyle birlikte geri alınamaz biçimde silinir; onaylamak için --yes ekleyin.</source>
        <translation>The record is deleted with its images and cannot be restored; add --yes to confirm.</translation>
    </message>
    <message>
        <source>Şablon bulunamadı: &quot;%1&quot; (%2). Tanımlı şablonlar: %3</source>
        <translation>Template not found: &quot;%1&quot; (%2). Defined templates: %3</translation>
    </message>
    <message>
        <source>Kayıt numarası ve --pdf FILE gerekli</source>
        <translation>A record number and --pdf FILE are needed</translation>
    </message>
    <message>
        <source>Kimlik kaydı bulunamadı : </source>
        <translation>Identity record not found : </translation>
    </message>
    <message>
        <source>Bağlı Tarayıcı Bulunamadı!</source>
        <translation>No scanner connected!</translation>
    </message>
    <message>
        <source>Lütfen Önce Tarayıcıyı Seçiniz (--device)</source>
        <translation>Choose the scanner first (--device)</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>SQL Serverda Otomatk Yedekleme Yapılamaz</source>
        <translation>No automatic backup on SQL Server</translation>
    </message>
    <message>
        <source>Yedeklenecek Dosya Bulunamadı : </source>
        <translation>File to back up not found : </translation>
    </message>
    <message>
        <source>Bu Gün Yedek Alınması Gerekiyor; Onaylıyor musunuz ?</source>
        <translation>Today&apos;s backup is due. Do you confirm?</translation>
    </message>
    <message>
        <source>Yedekleniyor : </source>
        <translation>Backing up : </translation>
    </message>
    <message>
        <source>Klasör oluşturulamadı : </source>
        <translation>The folder could not be made : </translation>
    </message>
    <message>
        <source>Yedeklendi : </source>
        <translation>Backed up : </translation>
    </message>
    <message>
        <source>Yedek dosyası yazılamadı : </source>
        <translation>The backup file could not be written : </translation>
    </message>
    <message>
        <source>Yedekleme yapılamadı : </source>
        <translation>The backup failed : </translation>
    </message>
    <message>
        <source>Eski yedek silinemedi : </source>
        <translation>The old backup could not be deleted : </translation>
    </message>
</context>
<context>
    <name>DatabaseConnection</name>
    <message>
        <source>Bağlantı dizesinde veritabanı dosyası (Data Source) yok.</source>
        <translation>The connection string names no database file (Data Source).</translation>
    </message>
    <message>
        <source>Geçersiz şema adı : %1</source>
        <translation>Invalid schema name : %1</translation>
    </message>
    <message>
        <source>Veritabanı dosyası bulunamadı: %1</source>
        <translation>Database file not found: %1</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı (%1) : %2</source>
        <translation>The database could not be opened (%1) : %2</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı (%1) : sunucu %2 saniye içinde yanıt vermedi (Connect Timeout).</source>
        <translation>The database could not be opened (%1) : the server did not answer within %2 seconds (Connect Timeout).</translation>
    </message>
    <message>
        <source>Veritabanı dosyası bulunamadı: %1
%2 içinde bulunanlar: %3
Yeni ve boş bir veritabanı açılmadı; bağlantı dizesindeki yolu denetleyin.</source>
        <translation>Database file not found: %1
Found in %2: %3
No new, empty database was opened; check the path in the connection string.</translation>
    </message>
    <message>
        <source>Veritabanı açılamadı (SQLite) : arama işlevi kurulamadı.</source>
        <translation>The database could not be opened (SQLite) : the search function could not be set up.</translation>
    </message>
</context>
<context>
    <name>DocumentRecognizer</name>
    <message>
        <source>Pasaport Formatında Yerleştiriliyor...</source>
        <translation>Filling in as a passport...</translation>
    </message>
</context>
<context>
    <name>EngineLoader</name>
    <message>
        <source>Ayarlardaki OCR motoru bulunamadı (%1); programla kurulan motor kullanılıyor: %2</source>
        <translation>The OCR engine in the settings was not found (%1); using the engine installed with the program: %2</translation>
    </message>
</context>
<context>
    <name>EngineStartup</name>
    <message>
        <source> Geçersiz Yol #13#10 Lütfen Vesikon OCR Motoru Eklentisini (</source>
        <translation> Invalid Path #13#10 Please install the Vesikon OCR engine plug-in (</translation>
    </message>
    <message>
        <source>) Kurunuz veya Dosya Yolunu Düzeltiniz.</source>
        <translation>) or correct the file path.</translation>
    </message>
    <message>
        <source>OCR motoru başlatılamadı : </source>
        <translation>The OCR engine could not be started : </translation>
    </message>
    <message>
        <source>OCR motorunun log dosyası açılamadı : </source>
        <translation>The OCR engine&apos;s log file could not be opened : </translation>
    </message>
</context>
<context>
    <name>FieldMapper</name>
    <message>
        <source> Eşleştirmek için hedefi sürükleyip bırakınız</source>
        <translation> Drag the target and drop it to match</translation>
    </message>
    <message>
        <source>Bırakılan yerde bir alan bulunamadı ; hedefi bir alanın üzerine bırakınız.</source>
        <translation>No field where the target was dropped ; drop it on a field.</translation>
    </message>
    <message>
        <source>Pencerenin kendisi seçilemez ; hedefi bir alanın üzerine bırakınız.</source>
        <translation>The window itself cannot be chosen ; drop the target on a field.</translation>
    </message>
    <message>
        <source>Pencerenin kendisi seçilemez.</source>
        <translation>The window itself cannot be chosen.</translation>
    </message>
    <message>
        <source>Farklı pencere seçtiniz.</source>
        <translation>You chose a different window.</translation>
    </message>
    <message>
        <source>Hedef program yanıt vermedi veya kapandı ; alan kaydedilmedi. Tekrar deneyiniz.</source>
        <translation>The target program did not answer or was closed ; the field was not recorded. Please try again.</translation>
    </message>
    <message>
        <source>Gönderilecek Form Tanımlarınız Silinecektir ; Emin misiniz ?</source>
        <translation>Your target form definitions will be deleted ; are you sure?</translation>
    </message>
    <message>
        <source>Ayarları Kaydetmek İstiyor musunuz ?</source>
        <translation>Do you want to save the settings?</translation>
    </message>
</context>
<context>
    <name>ForgetReport</name>
    <message>
        <source>Kayıt %1 (%2) kalıcı olarak silindi.</source>
        <translation>Record %1 (%2) was deleted permanently.</translation>
    </message>
    <message>
        <source>Silinen resim: </source>
        <translation>Deleted image: </translation>
    </message>
    <message>
        <source>Çalışma klasöründen silinen: </source>
        <translation>Deleted from the working folder: </translation>
    </message>
    <message>
        <source>Başka bir kayıtta da kullanıldığı için kalan resim: </source>
        <translation>Image kept because another record uses it too: </translation>
    </message>
    <message>
        <source>Bu masanın arşivinde olmadığı ya da silinemediği için kalan resim: </source>
        <translation>Image kept because it is not in this desk&apos;s archive or could not be deleted: </translation>
    </message>
    <message>
        <source>Kayıt %1 (%2) kalıcı olarak silindi: %3 resim. </source>
        <translation>Record %1 (%2) was deleted permanently: %3 images. </translation>
    </message>
    <message>
        <source>Günlük yedeklerde (Yedek/) en çok yedi gün daha bulunur; sonra yedeklerden de çıkar.</source>
        <translation>It stays in the daily backups (Yedek/) for at most seven more days; then it leaves the backups too.</translation>
    </message>
    <message>
        <source>Veritabanı sunucusunun kendi yedeklerinde, o yedekler saklandığı sürece bulunur.</source>
        <translation>It stays in the database server&apos;s own backups for as long as those are kept.</translation>
    </message>
</context>
<context>
    <name>FormSender</name>
    <message>
        <source>Aktarılamadı ; hedef program yanıt vermiyor !</source>
        <translation>Not sent ; the target program does not answer!</translation>
    </message>
    <message>
        <source>Aktarılamadı ; Form veya Veritabanı Tanımlanmamış !</source>
        <translation>Not sent ; no form or database is defined!</translation>
    </message>
    <message>
        <source>Aktarım yarıda kaldı ; hedef program (%1) yanıt vermiyor !</source>
        <translation>Sending stopped half way ; the target program (%1) does not answer!</translation>
    </message>
    <message>
        <source>Aktarılamadı ; tanımlı alanlar %1 formunda bulunamadı. Formu yeniden tanımlayınız !</source>
        <translation>Not sent ; the defined fields were not found on the %1 form. Please define the form again!</translation>
    </message>
    <message>
        <source>Aktarılamadı ; %1 formunun alanlarına ulaşılamadı !</source>
        <translation>Not sent ; the fields of the %1 form could not be reached!</translation>
    </message>
    <message>
        <source>Aktarılamadı ; formda gönderilecek bilgi yok !</source>
        <translation>Not sent ; the form has nothing to send!</translation>
    </message>
    <message>
        <source> a ait kayıt </source>
        <translation>: record sent to the </translation>
    </message>
    <message>
        <source> formuna  gönderildi.</source>
        <translation> form.</translation>
    </message>
    <message>
        <source> Gönderilemeyen alanlar : </source>
        <translation> Fields not sent : </translation>
    </message>
    <message>
        <source> ; elle giriniz.</source>
        <translation> ; please type them in.</translation>
    </message>
    <message>
        <source> Tab/Enter gönderilmedi (liste odak almıyor) : </source>
        <translation> Tab/Enter not sent (the list takes no focus) : </translation>
    </message>
    <message>
        <source>Otel veritabanına bağlanılamadı ; otel aktarımı bu kurulumda bulunmuyor.</source>
        <translation>Could not connect to the hotel database ; this installation has no hotel transfer.</translation>
    </message>
</context>
<context>
    <name>FormSheet</name>
    <message>
        <source>Form adı bir klasör adı içeremez.</source>
        <translation>A form name cannot contain a folder name.</translation>
    </message>
    <message>
        <source>Form tanımı kaydedilemedi: </source>
        <translation>The form definition could not be saved: </translation>
    </message>
    <message>
        <source>Form tanımı okunamadı: </source>
        <translation>The form definition could not be read: </translation>
    </message>
</context>
<context>
    <name>GuestCardTransfer</name>
    <message>
        <source>Aktarılacak kimlik kaydı bulunamadı (%1)</source>
        <translation>The identity record to transfer was not found (%1)</translation>
    </message>
    <message>
        <source> ait misafir kartı yaratılıp kimlik bilgileri aktarılacak ?</source>
        <translation>: create a guest card and transfer the identity to it?</translation>
    </message>
    <message>
        <source> ait misafir kartı bulundu ; Kimlik Bilgilieri Üzerine yazılacak ?</source>
        <translation>: the guest card was found ; write the identity over it?</translation>
    </message>
    <message>
        <source>Aktarım İptal Edildi</source>
        <translation>Transfer cancelled</translation>
    </message>
    <message>
        <source>Profil Bilgileri Aktarıldı</source>
        <translation>Profile transferred</translation>
    </message>
    <message>
        <source>Misafir kartı numarası alınamadı : SAYACLAR tablosunda TABLENAME = &apos;MISAFIR&apos; satırı yok. Otel programında sayacı tanımlayıp tekrar deneyiniz.</source>
        <translation>No guest card number could be taken : the SAYACLAR table has no row TABLENAME = &apos;MISAFIR&apos;. Define the counter in the hotel program and try again.</translation>
    </message>
    <message>
        <source>Misafir Tablosu Update Edildi Aktarma İşlemini Tekrar Deneyiniz</source>
        <translation>The guest table was updated; please try the transfer again</translation>
    </message>
    <message>
        <source>Misafir Tablosunda KIMLIKON alanı kısa geldi ;uzunluğu artırılsın mı  ? </source>
        <translation>The KIMLIKON field of the guest table is too short ; make it longer? </translation>
    </message>
</context>
<context>
    <name>GuestData</name>
    <message>
        <source>%1 numaralı kayıt bulunamadı.</source>
        <translation>Record number %1 was not found.</translation>
    </message>
</context>
<context>
    <name>HandOffCheck</name>
    <message>
        <source>Gönderilen dosya bulunamadı : </source>
        <translation>The file handed over was not found : </translation>
    </message>
    <message>
        <source>Gönderilen yol bir klasör, resim dosyası değil : </source>
        <translation>The path handed over is a folder, not an image file : </translation>
    </message>
    <message>
        <source>Gönderilen dosya okunamıyor (izin yok) : </source>
        <translation>The file handed over cannot be read (no permission) : </translation>
    </message>
</context>
<context>
    <name>HotelCommands</name>
    <message>
        <source>tablo yok</source>
        <translation>table missing</translation>
    </message>
    <message>
        <source>eksik sütunlar : </source>
        <translation>missing columns : </translation>
    </message>
    <message>
        <source> satırı yok</source>
        <translation> row missing</translation>
    </message>
    <message>
        <source>tamam</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>HotelConnection</name>
    <message>
        <source>Otel veritabanı bağlantısı tanımlı değil : Tanımlamalar &gt; Otel Veritabanı Bağlantı Ayarı</source>
        <translation>No hotel database connection is defined : Settings &gt; Hotel Database Connection</translation>
    </message>
    <message>
        <source>Otel veritabanı bağlantısı açık değil</source>
        <translation>The hotel database connection is not open</translation>
    </message>
</context>
<context>
    <name>IdentityDatabase</name>
    <message>
        <source>Alter table yapılamadı !</source>
        <translation>The table could not be altered!</translation>
    </message>
    <message>
        <source>Bu Alan Tipi Bulunamadı; Field Name :</source>
        <translation>This field type was not found; Field Name :</translation>
    </message>
</context>
<context>
    <name>IdentityForm</name>
    <message>
        <source>Türü</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Pass No/Tarih </source>
        <translation>Passport No/Expiry </translation>
    </message>
    <message>
        <source>TC Kimlik No</source>
        <translation>TR ID No</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Doğum Tarihi</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Cinsiyet</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Uyruk</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source> Nüfus Seri No</source>
        <translation> Card Serial No</translation>
    </message>
    <message>
        <source>Nüfus Seri</source>
        <translation>Card Serial</translation>
    </message>
    <message>
        <source>Doğum Yeri</source>
        <translation>Place of Birth</translation>
    </message>
    <message>
        <source>Baba Adı</source>
        <translation>Father&apos;s Name</translation>
    </message>
    <message>
        <source>Ana Adı</source>
        <translation>Mother&apos;s Name</translation>
    </message>
    <message>
        <source>İl</source>
        <translation>Province</translation>
    </message>
    <message>
        <source>İlçe</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Mah</source>
        <translation>Quarter</translation>
    </message>
    <message>
        <source>Cilt No</source>
        <translation>Volume No</translation>
    </message>
    <message>
        <source>Aile Sıra No</source>
        <translation>Family No</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>M. Hali</source>
        <translation>Marital</translation>
    </message>
    <message>
        <source>Kan</source>
        <translation>Blood</translation>
    </message>
    <message>
        <source>Geliş - Ayrılış</source>
        <translation>Arrival - Departure</translation>
    </message>
    <message>
        <source>Oda No</source>
        <translation>Room No</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>EMail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Pasaport IDNo</source>
        <translation>Passport ID No</translation>
    </message>
    <message>
        <source>Ver Tarih</source>
        <translation>Issued</translation>
    </message>
</context>
<context>
    <name>IdentityFormView</name>
    <message>
        <source>Kimlik Belgesinin </source>
        <translation>Identity Document </translation>
    </message>
    <message>
        <source>Nüfusa Kayıtlı Olduğu</source>
        <translation>Registered In</translation>
    </message>
</context>
<context>
    <name>IdentityStore</name>
    <message>
        <source>Kaydedildi (No %1)</source>
        <translation>Saved (No %1)</translation>
    </message>
    <message>
        <source>. Soyadını ya da belge numarasını yazıp tekrar kaydediniz.</source>
        <translation>. Type the surname or the document number and save again.</translation>
    </message>
    <message>
        <source>Kaydedilmedi : bu belge bugün No %1 ile kayıtlı.</source>
        <translation>Not saved : this document was saved today as No %1.</translation>
    </message>
    <message>
        <source>Kaydedilemedi : </source>
        <translation>Could not save : </translation>
    </message>
    <message>
        <source>Geçersiz tarih : </source>
        <translation>Invalid date : </translation>
    </message>
    <message>
        <source>. Tarihi gün</source>
        <translation>. Correct the date as day</translation>
    </message>
    <message>
        <source>ay</source>
        <translation>month</translation>
    </message>
    <message>
        <source>yıl olarak düzeltip tekrar kaydediniz.</source>
        <translation>year and save again.</translation>
    </message>
    <message>
        <source>%1 (%2 karakter, en çok %3)</source>
        <translation>%1 (%2 characters, at most %3)</translation>
    </message>
    <message>
        <source>Değer çok uzun : </source>
        <translation>Value too long : </translation>
    </message>
    <message>
        <source>. Kısaltıp tekrar kaydediniz.</source>
        <translation>. Shorten it and save again.</translation>
    </message>
    <message>
        <source>Bu TCKimlik Nosunda Bir Kayıt Zaten Var Güncellensin mi ?</source>
        <translation>A record with this T.C. identity number already exists. Update it?</translation>
    </message>
    <message>
        <source>%1 numaralı belge bugün zaten kaydedildi (No %2). İkinci bir kayıt eklensin mi ?</source>
        <translation>Document %1 was already saved today (No %2). Add a second record?</translation>
    </message>
    <message>
        <source>%1 numaralı kimlik kaydı bulunamadı.</source>
        <translation>Identity record number %1 was not found.</translation>
    </message>
</context>
<context>
    <name>ImageFile</name>
    <message>
        <source>BMP başlığı eksik</source>
        <translation>BMP header incomplete</translation>
    </message>
    <message>
        <source>BMP dosyası eksik (%1 bayt, resim %2 bayt ister)</source>
        <translation>BMP file incomplete (%1 bytes, the image needs %2 bytes)</translation>
    </message>
    <message>
        <source>PNG dosyası eksik (sonu yok)</source>
        <translation>PNG file incomplete (no end)</translation>
    </message>
    <message>
        <source>JPEG dosyası eksik (sonu yok)</source>
        <translation>JPEG file incomplete (no end)</translation>
    </message>
    <message>
        <source>Resim okunamadı: %1: %2</source>
        <translation>The image could not be read: %1: %2</translation>
    </message>
    <message>
        <source>Resim okunamadı: </source>
        <translation>The image could not be read: </translation>
    </message>
    <message>
        <source>Resim boş (bütünüyle saydam): </source>
        <translation>The image is empty (wholly transparent): </translation>
    </message>
    <message>
        <source>Resim çok büyük: %1 (%2×%3 piksel). En çok 600 dpi A4 renkli sayfa (4960×7016) okunur; daha düşük çözünürlükte tarayın.</source>
        <translation>The image is too large: %1 (%2×%3 pixels). At most a 600 dpi A4 colour page (4960×7016) is read; scan at a lower resolution.</translation>
    </message>
</context>
<context>
    <name>ImageTools</name>
    <message>
        <source>Kesilen resmin kaydedileceği dosya adı boş.</source>
        <translation>The file name to save the cropped image to is empty.</translation>
    </message>
    <message>
        <source>Kesilen resim kaydedilemedi: </source>
        <translation>The cropped image could not be saved: </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Ayar dosyası okunamadı: &quot;%1&quot; sıradan bir dosya değil.</source>
        <translation>The settings file could not be read: &quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>Ayar dosyası okunamadı: &quot;%1&quot; çok büyük (%2 bayt, en çok %3).</source>
        <translation>The settings file could not be read: &quot;%1&quot; is too large (%2 bytes, at most %3).</translation>
    </message>
    <message>
        <source>Ayar dosyası okunamadı: &quot;%1&quot; çok büyük.</source>
        <translation>The settings file could not be read: &quot;%1&quot; is too large.</translation>
    </message>
    <message>
        <source>Ayar dosyası yazılmadı: &quot;%1&quot; bir ayar dosyası değil ve kopyası &quot;%2&quot; olarak saklanamadı.</source>
        <translation>The settings file was not written: &quot;%1&quot; is not a settings file and its copy could not be kept as &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>KimlikSchema</name>
    <message>
        <source>Belge Tipi</source>
        <translation>Document Type</translation>
    </message>
    <message>
        <source>Seri</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Seri No</source>
        <translation>Serial No</translation>
    </message>
    <message>
        <source>TC No</source>
        <translation>TR ID No</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Baba Adı</source>
        <translation>Father&apos;s Name</translation>
    </message>
    <message>
        <source>Ana Adı</source>
        <translation>Mother&apos;s Name</translation>
    </message>
    <message>
        <source>Doğum Yeri</source>
        <translation>Place of Birth</translation>
    </message>
    <message>
        <source>D. Tarihi</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Mhali</source>
        <translation>Marital</translation>
    </message>
    <message>
        <source>Dini</source>
        <translation>Religion</translation>
    </message>
    <message>
        <source>Kan Gurubu</source>
        <translation>Blood Group</translation>
    </message>
    <message>
        <source>Pass No</source>
        <translation>Passport No</translation>
    </message>
    <message>
        <source>Uyruk</source>
        <translation>Nationality</translation>
    </message>
    <message>
        <source>Cins</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Tarih</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Saat</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>NKO_IL</source>
        <translation>Reg. Province</translation>
    </message>
    <message>
        <source>NKO_ILCE</source>
        <translation>Reg. District</translation>
    </message>
    <message>
        <source>NKO_MAHALLEKOY</source>
        <translation>Reg. Quarter/Village</translation>
    </message>
    <message>
        <source>NKO_CILTNO</source>
        <translation>Reg. Volume No</translation>
    </message>
    <message>
        <source>NKO_AILESIRANO</source>
        <translation>Reg. Family No</translation>
    </message>
    <message>
        <source>NKO_SIRANO</source>
        <translation>Reg. Entry No</translation>
    </message>
    <message>
        <source>C_VERILDIGIYER</source>
        <translation>Issued At</translation>
    </message>
    <message>
        <source>C_VERILISNEDENI</source>
        <translation>Reason Issued</translation>
    </message>
    <message>
        <source>C_KAYITNO</source>
        <translation>Issue Record No</translation>
    </message>
    <message>
        <source>C_VERILISTARIHI</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>SB_VERILDIGIILILCE</source>
        <translation>Licence Issued At</translation>
    </message>
    <message>
        <source>SB_BELGENO</source>
        <translation>Licence No</translation>
    </message>
    <message>
        <source>SB_SINIF</source>
        <translation>Licence Class</translation>
    </message>
    <message>
        <source>SB_DUZENLEYEN</source>
        <translation>Licence Issuer</translation>
    </message>
    <message>
        <source>SB_VERILDIGITARIH</source>
        <translation>Licence Issue Date</translation>
    </message>
    <message>
        <source>KAYITZAMANI</source>
        <translation>Saved At</translation>
    </message>
    <message>
        <source>KAYITEDEN</source>
        <translation>Saved By</translation>
    </message>
    <message>
        <source>KAYITNOTU</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>ONYUZ</source>
        <translation>Front Image</translation>
    </message>
    <message>
        <source>ARKAYUZ</source>
        <translation>Back Image</translation>
    </message>
    <message>
        <source>PASS_EXPIRE</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>TEL</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>ADRES</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>ODANO</source>
        <translation>Room No</translation>
    </message>
    <message>
        <source>CITARIHI</source>
        <translation>Check-in</translation>
    </message>
    <message>
        <source>COUTTARIHI</source>
        <translation>Check-out</translation>
    </message>
    <message>
        <source>YAKINLARI</source>
        <translation>Relatives</translation>
    </message>
    <message>
        <source>SILINDI</source>
        <translation>Deleted</translation>
    </message>
    <message>
        <source>PASS_NATIONALID</source>
        <translation>National ID</translation>
    </message>
    <message>
        <source>PASS_IDNO</source>
        <translation>ID No</translation>
    </message>
    <message>
        <source>AKTARILDI</source>
        <translation>Transferred</translation>
    </message>
</context>
<context>
    <name>MappingTable</name>
    <message>
        <source>Aktarılacak  Bilgi</source>
        <translation>Value to Send</translation>
    </message>
    <message>
        <source>Aktarılacak  Yer</source>
        <translation>Target Place</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>Uyarı: kimlik verisi tutan klasör başka kullanıcılara da açık: </source>
        <translation>Warning: a folder holding identity data is open to other users: </translation>
    </message>
    <message>
        <source>. Yalnız sahibine açmak için: chmod 700 &lt;klasör&gt;</source>
        <translation>. To open it to its owner only: chmod 700 &lt;folder&gt;</translation>
    </message>
</context>
<context>
    <name>PurgeReport</name>
    <message>
        <source>Saklama süresi dolan (silinecek): </source>
        <translation>Past the keeping period (to be deleted): </translation>
    </message>
    <message>
        <source>Saklama süresi dolan veriler silindi: </source>
        <translation>Data past the keeping period deleted: </translation>
    </message>
    <message>
        <source>%1 resim, %2 silinmiş kayıt, %3 eski kayıt</source>
        <translation>%1 images, %2 deleted records, %3 old records</translation>
    </message>
    <message>
        <source> (%1 resim bu masanın arşivinde değil ya da silinemedi)</source>
        <translation> (%1 images are not in this desk&apos;s archive or could not be deleted)</translation>
    </message>
</context>
<context>
    <name>ReadBusyBar</name>
    <message>
        <source>&amp;Vazgeç</source>
        <translation>A&amp;bandon</translation>
    </message>
    <message>
        <source>Okumayı bırakır ; hiçbir şey kaydedilmez (Esc)</source>
        <translation>Stops reading; nothing is saved (Esc)</translation>
    </message>
    <message>
        <source> sn</source>
        <translation> s</translation>
    </message>
    <message>
        <source>OCR motoru yükleniyor… </source>
        <translation>Loading the OCR engine… </translation>
    </message>
    <message>
        <source>Okunuyor… </source>
        <translation>Reading… </translation>
    </message>
</context>
<context>
    <name>ReadingSession</name>
    <message>
        <source>Resim kaydedilemedi: </source>
        <translation>The image could not be saved: </translation>
    </message>
    <message>
        <source>OCR motoru yüklü değil</source>
        <translation>The OCR engine is not loaded</translation>
    </message>
    <message>
        <source>Seçili Tarayıcı : </source>
        <translation>Scanner : </translation>
    </message>
    <message>
        <source> Çözünürlük : </source>
        <translation> Resolution : </translation>
    </message>
    <message>
        <source>Okuma sürüyor; bitince tekrar deneyin.</source>
        <translation>A read is running; try again when it ends.</translation>
    </message>
</context>
<context>
    <name>RecognitionDriver</name>
    <message>
        <source>   Kaydedilmedi</source>
        <translation>   Not saved</translation>
    </message>
    <message>
        <source>   Kaydedildi (No </source>
        <translation>   Saved (No </translation>
    </message>
    <message>
        <source>Okuma şüpheli – işaretli alanları kontrol edin.</source>
        <translation>Doubtful read – check the marked fields.</translation>
    </message>
    <message>
        <source>Okuma şüpheli – skor düşük, alanları kontrol edin.</source>
        <translation>Doubtful read – low score, check the fields.</translation>
    </message>
    <message>
        <source>Okuma tamamlandı.</source>
        <translation>Read.</translation>
    </message>
    <message>
        <source>  Süre : </source>
        <translation>  Time : </translation>
    </message>
    <message>
        <source>   Score : </source>
        <translation>   Score : </translation>
    </message>
    <message>
        <source>Veren devletin kodu geçersiz</source>
        <translation>The issuing state&apos;s code is invalid</translation>
    </message>
    <message>
        <source>  Belgenin süresi dolmuş.</source>
        <translation>  The document has expired.</translation>
    </message>
    <message>
        <source>Resim İşleniyor...</source>
        <translation>Processing the image...</translation>
    </message>
    <message>
        <source>OCR motoru yüklü değil</source>
        <translation>The OCR engine is not loaded</translation>
    </message>
    <message>
        <source>Okuma Tamamlandı ...</source>
        <translation>Reading finished ...</translation>
    </message>
    <message>
        <source>Okuma başarısız : </source>
        <translation>Reading failed : </translation>
    </message>
    <message>
        <source>Belgenin süresi dolmuş</source>
        <translation>The document has expired</translation>
    </message>
    <message>
        <source>Arka Yüz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Ön Yüz</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>   işaretli alanlar: </source>
        <translation>   marked fields: </translation>
    </message>
    <message>
        <source>Belge tanınmadı ; şablon seçilmedi, kayıt yapılmadı.</source>
        <translation>Document not recognised ; no template chosen, nothing saved.</translation>
    </message>
    <message>
        <source>Belge okunamadı ; taranan sayfada bir kimlik bulunamadı (Score : </source>
        <translation>Document not read ; no identity document was found on the scanned page (Score : </translation>
    </message>
    <message>
        <source>). Belgeyi yerleştirip tekrar tarayınız.</source>
        <translation>). Place the document and scan again.</translation>
    </message>
    <message>
        <source>Okunan belge tanınmadı. Ekrandaki kaydın (No %1) arka yüzü olarak kaydedilsin mi ?

&quot;Hayır&quot; : yeni bir belge olarak okunur.</source>
        <translation>The document read was not recognised. Save it as the back of the record on the screen (No %1)?

&quot;No&quot; : it is read as a new document.</translation>
    </message>
    <message>
        <source>Yeniden OCR Yapmak İçin Resim Seçili Olmalıdır</source>
        <translation>An image must be chosen to read it again</translation>
    </message>
    <message>
        <source>Çalışma dosyası yazılamadı: </source>
        <translation>The working file could not be written: </translation>
    </message>
    <message>
        <source>Arşiv resmi yazılamadı: </source>
        <translation>The archive image could not be written: </translation>
    </message>
    <message>
        <source>Karekterler Okunuyor (OCR) ...</source>
        <translation>Reading the characters (OCR) ...</translation>
    </message>
    <message>
        <source>Bilinmeyen Kimlik Formati ...</source>
        <translation>Unknown document format ...</translation>
    </message>
    <message>
        <source>Okunacak resim yok</source>
        <translation>No image to read</translation>
    </message>
</context>
<context>
    <name>RecordContent</name>
    <message>
        <source>Soyadı ya da belge numarası (TC Kimlik No, Pass No, Nüfus Seri No) yok</source>
        <translation>No surname or document number (TR ID No, Passport No, Card Serial No)</translation>
    </message>
</context>
<context>
    <name>RecordGrid</name>
    <message>
        <source>Kalıcı Olarak Sil</source>
        <translation>Delete Permanently</translation>
    </message>
</context>
<context>
    <name>RecordList</name>
    <message>
        <source>Adı olmayan</source>
        <translation>Unnamed guest</translation>
    </message>
    <message>
        <source> (No %1) kimlik kaydını </source>
        <translation> (No %1): do you want to </translation>
    </message>
    <message>
        <source>geri almak</source>
        <translation>restore</translation>
    </message>
    <message>
        <source>silmek</source>
        <translation>delete</translation>
    </message>
    <message>
        <source> istiyor musunuz ?</source>
        <translation> this identity record?</translation>
    </message>
    <message>
        <source>Geri alındı (No %1) : </source>
        <translation>Restored (No %1) : </translation>
    </message>
    <message>
        <source>Silindi (No %1) : </source>
        <translation>Deleted (No %1) : </translation>
    </message>
    <message>
        <source>Evet</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Hayır</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>RecordListPanel</name>
    <message>
        <source>Çok fazla kayıt bulundu; listede en yeni %1 kayıt gösteriliyor. Aramayı daraltın.</source>
        <translation>Too many records found; the list shows the newest %1. Narrow the search.</translation>
    </message>
    <message>
        <source> Ait %1ID Nolu Kimlik Kaydı, resimleriyle birlikte kalıcı olarak silinecek; bu geri alınamaz. Onaylıyor musunuz ?</source>
        <translation>: identity record No %1 will be deleted permanently with its images; this cannot be undone. Do you confirm?</translation>
    </message>
    <message>
        <source>Kayıt açıldı (No %1)</source>
        <translation>Record opened (No %1)</translation>
    </message>
</context>
<context>
    <name>RecordSearchPanel</name>
    <message>
        <source>Kayıt İlk</source>
        <translation>Saved From</translation>
    </message>
    <message>
        <source>Kayıt Son</source>
        <translation>Saved To</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>TC No</source>
        <translation>TR ID No</translation>
    </message>
    <message>
        <source>Belge No</source>
        <translation>Document No</translation>
    </message>
    <message>
        <source>Oda No</source>
        <translation>Room No</translation>
    </message>
    <message>
        <source>Sadece Aktarılacaklar</source>
        <translation>Only Pending</translation>
    </message>
    <message>
        <source>Silinenleri Göster</source>
        <translation>Show Deleted</translation>
    </message>
    <message>
        <source>Ara</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Kriter Sil</source>
        <translation>Clear Criteria</translation>
    </message>
    <message>
        <source>Kaydı Seç</source>
        <translation>Open Record</translation>
    </message>
    <message>
        <source>Kimlik Sil</source>
        <translation>Delete Identity</translation>
    </message>
</context>
<context>
    <name>RegCardDesigner</name>
    <message>
        <source>Ad</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tür (Metin/Alan)</source>
        <translation>Kind (Text/Field)</translation>
    </message>
    <message>
        <source>Metin / Alan</source>
        <translation>Text / Field</translation>
    </message>
    <message>
        <source>Genişlik</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Yükseklik</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Yazı (px)</source>
        <translation>Font (px)</translation>
    </message>
    <message>
        <source>Kalın</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Ortalı</source>
        <translation>Centred</translation>
    </message>
    <message>
        <source>Alt Çizgi</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Alan</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Metin</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Registration Card - Dizayn</source>
        <translation>Registration Card - Design</translation>
    </message>
    <message>
        <source>Kutuyu sürükleyerek taşıyın; Shift ile sürükleyerek boyutlandırın</source>
        <translation>Drag a box to move it; drag with Shift to resize it</translation>
    </message>
    <message>
        <source>Kutu &amp;Ekle</source>
        <translation>&amp;Add Box</translation>
    </message>
    <message>
        <source>Kutu &amp;Sil</source>
        <translation>&amp;Remove Box</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Ka&amp;pat</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Kutu%1</source>
        <translation>Box%1</translation>
    </message>
    <message>
        <source>Yeni</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>RegCardPreview</name>
    <message>
        <source>Registration Card</source>
        <translation>Registration Card</translation>
    </message>
    <message>
        <source>&amp;Yazdır</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;PDF Olarak Kaydet</source>
        <translation>Save as P&amp;DF</translation>
    </message>
    <message>
        <source>Büyüt</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Küçült</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Sayfaya Sığdır</source>
        <translation>Fit to Page</translation>
    </message>
    <message>
        <source>&amp;Kapat</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>PDF Olarak Kaydet</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>RegCardRenderer</name>
    <message>
        <source>PDF yazılamadı : %1 (%2)</source>
        <translation>The PDF could not be written : %1 (%2)</translation>
    </message>
    <message>
        <source>PDF yazılamadı : </source>
        <translation>The PDF could not be written : </translation>
    </message>
</context>
<context>
    <name>RegCardTemplate</name>
    <message>
        <source>Kart şablonu okunamadı : %1 (%2)</source>
        <translation>The card template could not be read : %1 (%2)</translation>
    </message>
    <message>
        <source>Kart şablonu bozuk : %1 (%2)</source>
        <translation>The card template is damaged : %1 (%2)</translation>
    </message>
    <message>
        <source>Klasör yaratılamadı : </source>
        <translation>The folder could not be made : </translation>
    </message>
    <message>
        <source>Kart şablonu yazılamadı : %1 (%2)</source>
        <translation>The card template could not be written : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>RegionDrop</name>
    <message>
        <source>Kelime Algılanamadı</source>
        <translation>No word recognised</translation>
    </message>
</context>
<context>
    <name>RegionReader</name>
    <message>
        <source>Seçim dosyası açılamadı.</source>
        <translation>The selection file could not be opened.</translation>
    </message>
    <message>
        <source>Seçim okunamadı.</source>
        <translation>The selection could not be read.</translation>
    </message>
    <message>
        <source>Seçim dosyası yazılamadı: </source>
        <translation>The selection file could not be written: </translation>
    </message>
    <message>
        <source>OCR motoru yüklü değil.</source>
        <translation>The OCR engine is not loaded.</translation>
    </message>
</context>
<context>
    <name>ReservationTableModel</name>
    <message>
        <source>Oda No</source>
        <translation>Room No</translation>
    </message>
    <message>
        <source>Sıra</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Adı</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Soyadı</source>
        <translation>Surname</translation>
    </message>
    <message>
        <source>Geliş</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Durumu</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ayrılış</source>
        <translation>Departure</translation>
    </message>
    <message>
        <source>Değiştirilemez</source>
        <translation>Cannot be changed</translation>
    </message>
    <message>
        <source>Silinemez</source>
        <translation>Cannot be deleted</translation>
    </message>
</context>
<context>
    <name>RetentionPurge</name>
    <message>
        <source>Saklama süresi dolan veriler silinemedi: </source>
        <translation>Data past the keeping period could not be deleted: </translation>
    </message>
</context>
<context>
    <name>RetentionSettings</name>
    <message>
        <source>[Gizlilik] &quot;Resim Saklama Gunu&quot;: arşivdeki kimlik resimleri, kaydın kaydedildiği günden bu kadar gün sonra silinir; kayıt kalır.
[Gizlilik] &quot;Silinen Kayit Saklama Gunu&quot;: &quot;Kimlik Sil&quot; ile silindi işaretlenen kayıtlar, resimleriyle birlikte bu kadar gün sonra kalıcı olarak silinir.
[Gizlilik] &quot;Kayit Saklama Yili&quot;: her kayıt, resimleriyle birlikte, giriş tarihinden bu kadar yıl sonra kalıcı olarak silinir.
0 hiçbir şeyi silmez. Temizlik her gün ilk açılışta yapılır; bugün giriş yapan misafirin kaydına dokunulmaz.</source>
        <translation>[Gizlilik] &quot;Resim Saklama Gunu&quot;: the identity images in the archive are deleted this many days after the day the record was saved; the record stays.
[Gizlilik] &quot;Silinen Kayit Saklama Gunu&quot;: records marked deleted with &quot;Delete Identity&quot; are deleted permanently, with their images, after this many days.
[Gizlilik] &quot;Kayit Saklama Yili&quot;: every record is deleted permanently, with its images, this many years after the check-in date.
0 deletes nothing. The clean-up runs at the first start of each day; the record of a guest checking in today is never touched.</translation>
    </message>
</context>
<context>
    <name>SaneSession</name>
    <message>
        <source>Tarayıcı sistemi (SANE) başlatılamadı.</source>
        <translation>The scanner system (SANE) could not be started.</translation>
    </message>
    <message>
        <source>Tarayıcı renkleri ayrı geçişlerde gönderiyor; bu desteklenmiyor.</source>
        <translation>The scanner sends the colours in separate passes; this is not supported.</translation>
    </message>
    <message>
        <source>Tarayıcı görüntü göndermedi.</source>
        <translation>The scanner sent no image.</translation>
    </message>
</context>
<context>
    <name>ScanDriver</name>
    <message>
        <source>Kimlik Taranıyor...</source>
        <translation>Scanning the document...</translation>
    </message>
    <message>
        <source>Lütfen Önce Tarayıcıyı Seçiniz</source>
        <translation>Please choose the scanner first</translation>
    </message>
    <message>
        <source>Bağlı Tarayıcı Bulunamadı!</source>
        <translation>No scanner connected!</translation>
    </message>
    <message>
        <source> Adlı Tarayıcı Yüklü Değil ! Lütfen Önce Yükleyiniz.</source>
        <translation>: this scanner is not installed! Please install it first.</translation>
    </message>
    <message>
        <source>Tarayıcı yeni adıyla kullanılıyor : </source>
        <translation>The scanner is used under its new name : </translation>
    </message>
    <message>
        <source> bulunamadı, bağlı tek tarayıcı kullanılıyor : </source>
        <translation> not found, using the one scanner connected : </translation>
    </message>
    <message>
        <source>Tarama iptal edildi.</source>
        <translation>Scan cancelled.</translation>
    </message>
    <message>
        <source>Tarama yapılamadı : </source>
        <translation>The scan failed : </translation>
    </message>
    <message>
        <source>Kimlik Taranıyor... %%1</source>
        <translation>Scanning the document... %%1</translation>
    </message>
    <message>
        <source>Resim Bulunamadı...</source>
        <translation>Image not found...</translation>
    </message>
    <message>
        <source>Resim Yüklendi...</source>
        <translation>Image loaded...</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Bağlı Tarayıcı Bulunamadı!</source>
        <translation>No scanner connected!</translation>
    </message>
</context>
<context>
    <name>SecondStart</name>
    <message>
        <source>Vesikon başka bir bilgisayarda (%1) çalışıyor görünüyor.
Kilit dosyası: %2
Klasör başka bir makineden getirildiyse kilit eskidir.
Kilit devralınıp Vesikon açılsın mı ?</source>
        <translation>Vesikon seems to be running on another computer (%1).
Lock file: %2
If the folder was brought from another machine, the lock is stale.
Take over the lock and open Vesikon?</translation>
    </message>
    <message>
        <source>Kilidi tutan Vesikon (süreç %1) artık çalışmıyor.
Kilit dosyası: %2
Kilit devralınıp Vesikon açılsın mı ?</source>
        <translation>The Vesikon holding the lock (process %1) is no longer running.
Lock file: %2
Take over the lock and open Vesikon?</translation>
    </message>
    <message>
        <source>Kilit devralınamadı: </source>
        <translation>The lock could not be taken over: </translation>
    </message>
</context>
<context>
    <name>SendFormUi</name>
    <message>
        <source>İstenilen Programa Aktarır</source>
        <translation>Sends the identity to the chosen program</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Devir soketi açılamadı: %1 (%2)</source>
        <translation>The hand-over socket could not be opened: %1 (%2)</translation>
    </message>
    <message>
        <source>Vesikon zaten çalışıyor ama yanıt vermiyor.</source>
        <translation>Vesikon is already running but does not answer.</translation>
    </message>
    <message>
        <source>Vesikon %1 saniye içinde yanıt vermedi ; resim okunmamış olabilir, Vesikon penceresine bakınız.</source>
        <translation>Vesikon did not answer within %1 seconds ; the image may not have been read, look at the Vesikon window.</translation>
    </message>
    <message>
        <source>Çalışan kopya yanıt vermeden kapandı.</source>
        <translation>The running copy closed without answering.</translation>
    </message>
    <message>
        <source>Çalışan kopya resmi kabul etmedi.</source>
        <translation>The running copy did not take the image.</translation>
    </message>
    <message>
        <source>Devir soketini dinleyen program bu kullanıcının değil: %1</source>
        <translation>The program listening on the hand-over socket is not this user&apos;s: %1</translation>
    </message>
</context>
<context>
    <name>SqlDialect</name>
    <message>
        <source>Access (Jet) veritabanı dosyaları bu sistemde açılamaz : %1
Vesikon.Ini [Kimlik Veritabani] &quot;Connection String&quot; değerini &quot;Provider=SQLite;Data Source=db/NOVRAKIMLIK.db&quot; (yerel veritabanı) ya da bir PostgreSQL / SQL Server bağlantısı olarak değiştirin; eski kayıtları tablodan dışa aktarıp yeni veritabanına aktarabilirsiniz.</source>
        <translation>Access (Jet) database files cannot be opened on this system : %1
Change Vesikon.Ini [Kimlik Veritabani] &quot;Connection String&quot; to &quot;Provider=SQLite;Data Source=db/NOVRAKIMLIK.db&quot; (a local database) or to a PostgreSQL / SQL Server connection; the old records can be exported from the table and imported into the new database.</translation>
    </message>
    <message>
        <source>Bilinmeyen veritabanı sağlayıcısı : &quot;%1&quot;. Geçerli olanlar: SQLite, PostgreSQL, SQLOLEDB.1, MSOLEDBSQL, SQLNCLI11 ya da Driver= ile bir ODBC bağlantısı.</source>
        <translation>Unknown database provider : &quot;%1&quot;. Valid ones: SQLite, PostgreSQL, SQLOLEDB.1, MSOLEDBSQL, SQLNCLI11 or an ODBC connection with Driver=.</translation>
    </message>
</context>
<context>
    <name>StoreTransferRecords</name>
    <message>
        <source>&quot;%1&quot; bir kayıt numarası değil.</source>
        <translation>&quot;%1&quot; is not a record number.</translation>
    </message>
    <message>
        <source>Kimlik listesinde seçili kayıt yok ; aktarım sayılamadı.</source>
        <translation>No record is selected in the identity list ; the transfer could not be counted.</translation>
    </message>
</context>
<context>
    <name>SupportLinks</name>
    <message>
        <source>PDF kullanım kılavuzu bulunamadı.
Aranan dosya : %1
Kılavuzu sistem yöneticisi bu adla oraya koyar.</source>
        <translation>The PDF manual was not found.
Looked for : %1
The administrator puts the manual there under that name.</translation>
    </message>
    <message>
        <source> ayarlanmamış.
</source>
        <translation> is not set.
</translation>
    </message>
</context>
<context>
    <name>TFAktar</name>
    <message>
        <source>Profile Aktar</source>
        <translation>Transfer to Guest Card</translation>
    </message>
    <message>
        <source>&amp;Listele</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>Aktar</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Taranan Bilgilieri Misafir Kartına Aktar</source>
        <translation>Writes the scanned identity onto the guest&apos;s card</translation>
    </message>
    <message>
        <source>Yazdır</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Dizayn Etmek İçin Önce Ctrl Basınız</source>
        <translation>Press Ctrl first to design the card</translation>
    </message>
    <message>
        <source>CheckIn Yap</source>
        <translation>Check In</translation>
    </message>
    <message>
        <source>Rezervasyon Kaydını CheckIn Yap</source>
        <translation>Checks the reservation in</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Misafir Listesi</source>
        <translation>Guest List</translation>
    </message>
    <message>
        <source>&amp;Oda No</source>
        <translation>&amp;Room No</translation>
    </message>
    <message>
        <source>A&amp;dı</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Soyadı</source>
        <translation>&amp;Surname</translation>
    </message>
    <message>
        <source>&amp;Geliş</source>
        <translation>&amp;Arrival</translation>
    </message>
    <message>
        <source>D&amp;urumu</source>
        <translation>S&amp;tatus</translation>
    </message>
    <message>
        <source>Listede seçili misafir yok ; önce misafiri seçiniz.</source>
        <translation>No guest is selected in the list; select the guest first.</translation>
    </message>
    <message>
        <source>Aktarılacak kimlik kaydı seçili değil ; önce kaydı kimlik listesinden seçiniz.</source>
        <translation>No identity record is selected to transfer; select it in the identity list first.</translation>
    </message>
</context>
<context>
    <name>TFDestek</name>
    <message>
        <source>Tanitim ve Destek</source>
        <translation>About and Support</translation>
    </message>
    <message>
        <source>(ayarlanmamış)</source>
        <translation>(not set)</translation>
    </message>
    <message>
        <source>Bölge Ofisleri</source>
        <translation>Regional Offices</translation>
    </message>
    <message>
        <source> Tel : </source>
        <translation> Phone : </translation>
    </message>
    <message>
        <source>Telefon </source>
        <translation>Phone </translation>
    </message>
    <message>
        <source>Web sitesi </source>
        <translation>Web site </translation>
    </message>
    <message>
        <source>E-posta </source>
        <translation>E-mail </translation>
    </message>
</context>
<context>
    <name>TFFormAyar</name>
    <message>
        <source>Form Ayarla</source>
        <translation>Target Form Settings</translation>
    </message>
    <message>
        <source>Listeden Alanı Seçip Eşleştirmek İstediğiniz Alana Hedefi Sürükleyiniz</source>
        <translation>Choose a value in the list and drag the target onto the field it goes to</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFImageAyar</name>
    <message>
        <source>Ayarlar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Tarayıcı Seç</source>
        <translation>Choose the Scanner</translation>
    </message>
    <message>
        <source>Açılışta Otomatik Seçilecek Tarayıcı </source>
        <translation>Scanner chosen at start </translation>
    </message>
    <message>
        <source>Tarayıcı Listesini Yenile</source>
        <translation>Refresh the Scanner List</translation>
    </message>
    <message>
        <source>Ayarları ve Tarayıcıyı Kaydet</source>
        <translation>Save the Settings and the Scanner</translation>
    </message>
    <message>
        <source>Kaydetmeden Çık</source>
        <translation>Leave without Saving</translation>
    </message>
    <message>
        <source>Tarayıcı ve OCR Ayarlarınız Kaydedildi</source>
        <translation>Your scanner and OCR settings are saved</translation>
    </message>
</context>
<context>
    <name>TFKimlikSec</name>
    <message>
        <source>Kimlik Seçimi</source>
        <translation>Document Choice</translation>
    </message>
    <message>
        <source>Lütfen okunacak kimliği seçiniz veya yazınız</source>
        <translation>Please choose or type the document to read</translation>
    </message>
    <message>
        <source>Tanımlı kimlik yok. Yeni bir kimliği &quot;Tanıtma Aktif&quot; ile tanımlayabilirsiniz.</source>
        <translation>No document is defined. You can define a new one with &quot;Define Mode&quot;.</translation>
    </message>
    <message>
        <source>Devam</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Vazgeç</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFKimlikTanit</name>
    <message>
        <source>Örnek resim kaydedilemedi: </source>
        <translation>The sample image could not be saved: </translation>
    </message>
    <message>
        <source>FKimlikTanit</source>
        <translation>Define Documents</translation>
    </message>
    <message>
        <source>Form Adı</source>
        <translation>Form Name</translation>
    </message>
    <message>
        <source>Aç...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>Kayıtlı bir form tanımını açar</source>
        <translation>Opens a saved form definition</translation>
    </message>
    <message>
        <source>Aktarılacak  Bilgi</source>
        <translation>Value to Send</translation>
    </message>
    <message>
        <source>Aktarılacak  Yer</source>
        <translation>Target Place</translation>
    </message>
    <message>
        <source>Ön Yüz</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Arka Yüz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Temizle</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Kaydet</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>Dosyadan Yükle</source>
        <translation>Load from File</translation>
    </message>
    <message>
        <source>Kapat</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Önce Form Adını Giriniz !</source>
        <translation>Please enter the form name first!</translation>
    </message>
    <message>
        <source>Ayarları Kaydetmek İstiyor musunuz ?</source>
        <translation>Do you want to save the settings?</translation>
    </message>
    <message>
        <source>Resim yüklenemedi: </source>
        <translation>The image could not be loaded: </translation>
    </message>
    <message>
        <source> Form Tanımlarınız Silinecektir ; Emin misiniz ?</source>
        <translation> Your form definitions will be deleted ; are you sure?</translation>
    </message>
    <message>
        <source>Resimler (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</source>
        <translation>Images (*.jpg *.jpeg *.tif *.tiff *.png *.bmp)</translation>
    </message>
</context>
<context>
    <name>TFKimlikTara2</name>
    <message>
        <source>Ön Yüz</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Arka Yüz</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Orjinal</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Tanımlamalar</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gönderilecek Formu Tanımla</source>
        <translation>Define the Target Form</translation>
    </message>
    <message>
        <source>Scanner Seçimi ve Ayarlar</source>
        <translation>Scanner Choice and Settings</translation>
    </message>
    <message>
        <source>Otel Veritabanı Bağlantı Ayarı</source>
        <translation>Hotel Database Connection</translation>
    </message>
    <message>
        <source>Kimlik Tanit</source>
        <translation>Define Documents</translation>
    </message>
    <message>
        <source>PDF Klavuz </source>
        <translation>PDF Manual </translation>
    </message>
    <message>
        <source>Online Klavuz</source>
        <translation>Online Manual</translation>
    </message>
    <message>
        <source>Eğitim Filmi</source>
        <translation>Training Video</translation>
    </message>
    <message>
        <source>Son Güncellemeler</source>
        <translation>Latest Updates</translation>
    </message>
    <message>
        <source>Silinenleri Düzelt</source>
        <translation>Repair Deleted Records</translation>
    </message>
    <message>
        <source>Bize Ulaşın</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>Online Destek Alın</source>
        <translation>Online Support</translation>
    </message>
    <message>
        <source>Bize düşüncelerinizi iletin ...</source>
        <translation>Send Us Your Feedback ...</translation>
    </message>
    <message>
        <source>Programı Ka&amp;pat</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Programı kapatır (Ctrl+Q)</source>
        <translation>Closes the program (Ctrl+Q)</translation>
    </message>
    <message>
        <source>&amp;Belge</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>&amp;Tara</source>
        <translation>S&amp;can</translation>
    </message>
    <message>
        <source>&amp;Kaydet</source>
        <translation>Sa&amp;ve</translation>
    </message>
    <message>
        <source>&amp;Aktar</source>
        <translation>&amp;Transfer</translation>
    </message>
    <message>
        <source>Te&amp;mizle</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>Tekrar &amp;Oku</source>
        <translation>&amp;Read Again</translation>
    </message>
    <message>
        <source>Ö&amp;n Yüz	Ctrl+1</source>
        <translation>&amp;Front	Ctrl+1</translation>
    </message>
    <message>
        <source>A&amp;rka Yüz	Ctrl+2</source>
        <translation>&amp;Back	Ctrl+2</translation>
    </message>
    <message>
        <source>Araçlar</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Kimliği tarar ve bilgileri okur</source>
        <translation>Scans the document and reads it</translation>
    </message>
    <message>
        <source>Kaydedilen bilgileri kendi veritabanına kaydeder</source>
        <translation>Saves the identity in its own database</translation>
    </message>
    <message>
        <source>Bilgileri tanımlı forma gönderir</source>
        <translation>Sends the identity to the defined form</translation>
    </message>
    <message>
        <source>Yeni bir tarama için eski bilgilieri temizler</source>
        <translation>Clears the identity for a new scan</translation>
    </message>
    <message>
        <source>&amp;Dosyadan Seç</source>
        <translation>From Fil&amp;e</translation>
    </message>
    <message>
        <source>&amp;Sadece Kaydet</source>
        <translation>Save &amp;Only</translation>
    </message>
    <message>
        <source>Ta&amp;nıtma Aktif</source>
        <translation>Defi&amp;ne Mode</translation>
    </message>
    <message>
        <source>&amp;Hassas Oku</source>
        <translation>&amp;Accurate Read</translation>
    </message>
    <message>
        <source>Ön ve arka yüzü yeniden okur</source>
        <translation>Reads the front and the back again</translation>
    </message>
    <message>
        <source>K&amp;es</source>
        <translation>Cro&amp;p</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>F&amp;it</translation>
    </message>
    <message>
        <source>Döndü&amp;r</source>
        <translation>T&amp;urn</translation>
    </message>
    <message>
        <source>Kelimeler</source>
        <translation>Words</translation>
    </message>
    <message>
        <source>Aktarılacak  Bilgi</source>
        <translation>Value to Send</translation>
    </message>
    <message>
        <source>Aktarılacak  Yer</source>
        <translation>Target Place</translation>
    </message>
    <message>
        <source>Tarama bölümünü gizler veya gösterir</source>
        <translation>Hides or shows the scan panel</translation>
    </message>
    <message>
        <source>Kimlik Listesi</source>
        <translation>Identity List</translation>
    </message>
    <message>
        <source>Aktarılacaklar Renkli</source>
        <translation>Colour Pending</translation>
    </message>
    <message>
        <source>Okuma iptal edildi ; hiçbir şey kaydedilmedi.</source>
        <translation>Reading abandoned; nothing was saved.</translation>
    </message>
    <message>
        <source>OCR motoru yükleniyor ; okuma, motor hazır olunca başlayacak ...</source>
        <translation>Loading the OCR engine; reading starts when it is ready ...</translation>
    </message>
    <message>
        <source>Okuma sürüyor ; kapatmadan önce bitmesini bekleyin ya da Vazgeç&apos;e basın.</source>
        <translation>Reading is under way; wait for it to end before closing, or press Abandon.</translation>
    </message>
    <message>
        <source>Program kapatılacak ; Emin misiniz ?</source>
        <translation>The program will close. Are you sure?</translation>
    </message>
    <message>
        <source>Formdaki değişiklikler kaydedilmedi ! </source>
        <translation>The changes in the form are not saved! </translation>
    </message>
    <message>
        <source>Formdaki değişiklikler kaydedilmedi ! Form temizlensin mi ?</source>
        <translation>The changes on the form are not saved! Clear the form?</translation>
    </message>
</context>
<context>
    <name>TFOtelBaglanti</name>
    <message>
        <source>Otel Veritabanı Bağlantı Ayarı</source>
        <translation>Hotel Database Connection</translation>
    </message>
    <message>
        <source>SQLite (dosya)</source>
        <translation>SQLite (file)</translation>
    </message>
    <message>
        <source>&amp;Sağlayıcı</source>
        <translation>&amp;Provider</translation>
    </message>
    <message>
        <source>Sun&amp;ucu</source>
        <translation>Ser&amp;ver</translation>
    </message>
    <message>
        <source>&amp;Veritabanı</source>
        <translation>&amp;Database</translation>
    </message>
    <message>
        <source>&amp;Kullanıcı</source>
        <translation>&amp;User</translation>
    </message>
    <message>
        <source>Ş&amp;ifre</source>
        <translation>Pass&amp;word</translation>
    </message>
    <message>
        <source>veya hazır bağlantı cümlesi:</source>
        <translation>or a ready connection string:</translation>
    </message>
    <message>
        <source>Tamam</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>/yol/otel.db</source>
        <translation>/path/hotel.db</translation>
    </message>
    <message>
        <source>Bağlantı bilgileri eksik : sunucu ve veritabanı giriniz ya da bağlantı cümlesini yapıştırınız.</source>
        <translation>Connection details missing: enter the server and the database, or paste a connection string.</translation>
    </message>
    <message>
        <source>Bağlantı kurulamadı : </source>
        <translation>Could not connect : </translation>
    </message>
    <message>
        <source>Bağlantı başarılı.</source>
        <translation>Connected.</translation>
    </message>
</context>
<context>
    <name>TemplateReading</name>
    <message>
        <source> tanımına göre okunuyor...</source>
        <translation>: reading by this definition...</translation>
    </message>
    <message>
        <source>&quot;%1&quot; şablonunda okunacak bir kutu olmayan %2 satır yok sayıldı: %3</source>
        <translation>%2 lines of the &quot;%1&quot; template name no box to read and were skipped: %3</translation>
    </message>
    <message>
        <source> tanımına göre okuma tamamlandı.</source>
        <translation>: reading by this definition finished.</translation>
    </message>
</context>
<context>
    <name>TemplateSession</name>
    <message>
        <source> formunda </source>
        <translation> form: the coordinates of the </translation>
    </message>
    <message>
        <source> alanı koordinatları </source>
        <translation> field were set to </translation>
    </message>
    <message>
        <source> olarak ayarlandı.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>TemplatesUi</name>
    <message>
        <source> tanımlanıyor: alanı ön yüz resminde seçip kutusuna sürükleyiniz.</source>
        <translation> is being defined: select the value on the front image and drag it to its box.</translation>
    </message>
</context>
<context>
    <name>TurkishCardNames</name>
    <message>
        <source>Ön yüzdeki yazılış bölgedekiyle uyuşmuyor</source>
        <translation>The spelling on the front differs from the zone&apos;s</translation>
    </message>
</context>
<context>
    <name>TurkishCardReader</name>
    <message>
        <source>Yalnızca yerinden okundu; kartla karşılaştırın</source>
        <translation>Read by its place alone; compare it with the card</translation>
    </message>
    <message>
        <source>Kimlik numarasının kontrol haneleri tutmuyor; kartla karşılaştırın</source>
        <translation>The ID number&apos;s check digits do not hold; compare it with the card</translation>
    </message>
    <message>
        <source>Kan grubunun işareti (+ / -) okunamadı</source>
        <translation>The blood group&apos;s sign (+ / -) could not be read</translation>
    </message>
    <message>
        <source>Değer biçimine uymuyor; kartla karşılaştırın</source>
        <translation>The value does not fit its format; compare it with the card</translation>
    </message>
    <message>
        <source>Seri harf ve iki rakam olmalı; kartla karşılaştırın</source>
        <translation>The series should be a letter and two digits; compare it with the card</translation>
    </message>
    <message>
        <source>Seri numarası eksik okundu; kartla karşılaştırın</source>
        <translation>The serial number was read incomplete; compare it with the card</translation>
    </message>
    <message>
        <source>Okuma bu değerden emin değil; kartla karşılaştırın</source>
        <translation>The reading is not sure of this value; compare it with the card</translation>
    </message>
</context>
<context>
    <name>TurkishChipFrontReader</name>
    <message>
        <source>Benzer harf ve rakamlar düzeltildi; kartla karşılaştırın</source>
        <translation>Look-alike letters and digits were corrected; compare it with the card</translation>
    </message>
    <message>
        <source>TC Kimlik No&apos;nun son iki hanesi tutmuyor</source>
        <translation>The last two digits of the TR ID No do not check</translation>
    </message>
    <message>
        <source>Ad okunamadı; kartla karşılaştırın</source>
        <translation>The name could not be read; compare it with the card</translation>
    </message>
    <message>
        <source>Etiketi okunamadı; kartla karşılaştırın</source>
        <translation>Its label could not be read; compare it with the card</translation>
    </message>
    <message>
        <source>Seri no biçimi tutmuyor (harf, 2 rakam, harf, 5 rakam); kartla karşılaştırın</source>
        <translation>The serial number does not fit its format (letter, 2 digits, letter, 5 digits); compare it with the card</translation>
    </message>
    <message>
        <source>Tarih okunamadı</source>
        <translation>The date could not be read</translation>
    </message>
    <message>
        <source>Cinsiyet tam okunamadı; kartla karşılaştırın</source>
        <translation>The gender was not read in full; compare it with the card</translation>
    </message>
</context>
<context>
    <name>VendorInfo</name>
    <message>
        <source>Destek bilgilerini sistem yöneticisi %1 dosyasının [Destek] bölümüne girer.</source>
        <translation>The administrator enters the support details in the [Destek] section of %1.</translation>
    </message>
</context>
<context>
    <name>WordExtraction</name>
    <message>
        <source>OCR motoru yüklü değil, tanıma yapılamıyor !</source>
        <translation>The OCR engine is not loaded, nothing can be recognised!</translation>
    </message>
</context>
<context>
    <name>ZoneReader</name>
    <message>
        <source>Doğum yılının yüzyılı belirsiz: 19%1 mi 20%1 mi ?</source>
        <translation>The century of the birth year is uncertain: 19%1 or 20%1?</translation>
    </message>
    <message>
        <source>Belirsiz karakter: </source>
        <translation>Uncertain character: </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>
Başka bir programdan gönderilen resimler bu pencereye ulaşmayacak.</source>
        <translation>
Images sent from another program will not reach this window.</translation>
    </message>
    <message>
        <source>Kapanmadan sona eren Vesikon&apos;un (süreç %1) kilidi devralındı.</source>
        <translation>The lock of a Vesikon that ended without closing (process %1) was taken over.</translation>
    </message>
</context>
</TS>
