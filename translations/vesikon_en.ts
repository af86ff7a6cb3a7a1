<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>Template not found: "%1" (%2). Defined templates: %3</translation>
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
</context>
<context>
    <name>RecordGrid</name>
    <message>
        <source>Kalıcı Olarak Sil</source>
        <translation>Delete Permanently</translation>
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
    <name>VendorInfo</name>
    <message>
        <source>Destek bilgilerini sistem yöneticisi %1 dosyasının [Destek] bölümüne girer.</source>
        <translation>The administrator enters the support details in the [Destek] section of %1.</translation>
    </message>
</context>
</TS>
